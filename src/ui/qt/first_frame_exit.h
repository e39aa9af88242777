#pragma once

class QWidget;

namespace ui::qt {

// For start-up measurements: when the environment variable KWISLARO_QUIT_AFTER_FIRST_FRAME
// is set, the program ends as soon as the window's first frame has been painted and handed
// to the screen, at once and without tearing down (std::_Exit). Without it, nothing happens.
void quitAfterFirstFrameIfAsked(QWidget& window);

}  // namespace ui::qt
