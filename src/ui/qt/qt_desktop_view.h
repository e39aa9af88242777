#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/desktop.h"

namespace ui::qt {

class FormWindow;

// Shows every form of a desktop as a top-level window and keeps the windows in step with
// the data: after each event the desktop calls sync(), and when the program ends the
// application's event loop is left. Create it after all forms are added, before start().
// A window and its widgets are built the first time the form shows (or is asked for), and
// a hidden window keeps only its timers in step, so it costs nothing per event.
class QtDesktopView {
  public:
    explicit QtDesktopView(platform::Desktop& desktop);
    ~QtDesktopView();
    QtDesktopView(const QtDesktopView&) = delete;
    QtDesktopView& operator=(const QtDesktopView&) = delete;

    // Pushes the shown forms' and controls' data to their widgets; only what changed is
    // touched.
    void sync();

    // Builds the window when it was not yet; null when no form has that name.
    FormWindow* window(const QString& formName);

  private:
    FormWindow& windowAt(std::size_t index);
    void end();

    platform::Desktop& desktop_;
    // One slot per form, in the desktop's order; empty until the window is first needed.
    std::vector<std::unique_ptr<FormWindow>> windows_;
};

}  // namespace ui::qt
