#pragma once

namespace ui::qt {

// Makes the built-in pictures drawn at 2 and 3 times their size ("name@2x.png") available
// under ":/". They are registered the first time a variant is asked for: a start at the
// design's size reads none of them, and a registered resource is mapped in whenever a
// picture is looked up. Safe to call from any thread, any number of times.
void useSharperPictures();

}  // namespace ui::qt
