#pragma once

#include <QString>
#include <vector>

#include "platform/desktop.h"

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

namespace ui::qt {

// A window's menu bar made from its menu and menu item controls: a menu with items drops
// down, a menu without items acts at once, a caption "-" is a separator line.
class MenuView {
  public:
    MenuView(platform::Desktop& desktop, platform::Form& form, QMenuBar& menuBar);

    void sync();

    // Whether a key press is one of the menu items' shortcuts.
    bool isShortcut(const QKeySequence& key) const;

  private:
    struct Entry {
        platform::Control* control;
        QAction* action;
    };

    void addItems(QMenu& menu, const QString& parentName);
    void connectEntry(platform::Control& control, QAction* action, QMenu* subMenu);
    bool hasItems(const QString& name) const;

    platform::Desktop& desktop_;
    platform::Form& form_;
    std::vector<Entry> entries_;
};

}  // namespace ui::qt
