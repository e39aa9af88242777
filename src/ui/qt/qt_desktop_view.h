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
class QtDesktopView {
  public:
    explicit QtDesktopView(platform::Desktop& desktop);
    ~QtDesktopView();
    QtDesktopView(const QtDesktopView&) = delete;
    QtDesktopView& operator=(const QtDesktopView&) = delete;

    // Pushes every form's and control's data to its widgets; only what changed is touched.
    void sync();

    FormWindow* window(const QString& formName) const;

  private:
    void end();

    platform::Desktop& desktop_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
};

}  // namespace ui::qt
