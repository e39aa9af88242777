/*
 * Turns the form's flat list of controls into the tree of a QMenuBar and keeps the two in step.
 * The constructor takes the Menu controls, addItems descends through the items by their parent's
 * name, and entries_ records each control with its action. Afterwards sync() carries state from
 * control to action, while clicks go the other way through the desktop's dispatch. The tree is
 * built only once, and the entries are bare pointers, so controls and actions must stay where they
 * are while the view is in use.
 */
#include "ui/qt/menu_view.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "platform/user_actions.h"

namespace ui::qt {

using platform::ControlKind;

namespace {

bool isSeparator(const platform::Control& control) {
    return control.caption == QLatin1String("-");
}

// The caption, and the key that chooses the item in the menu's shortcut column. The key
// itself reaches the window as any key does, so it works with the menu bar hidden as well.
QString shownText(const platform::Control& control) {
    if (control.keyShown.isEmpty()) return control.caption;
    return control.caption + QLatin1Char('\t') + control.keyShown;
}

}  // namespace

MenuView::MenuView(platform::Desktop& desktop, platform::Form& form, QMenuBar& menuBar)
    : desktop_(desktop), form_(form) {
    for (platform::Control& control : form.controls()) {
        if (control.kind != ControlKind::Menu) continue;
        if (hasItems(control.name)) {
            QMenu* menu = menuBar.addMenu(control.caption);
            connectEntry(control, menu->menuAction(), menu);
            addItems(*menu, control.name);
        } else {
            connectEntry(control, menuBar.addAction(control.caption), nullptr);
        }
    }
}

bool MenuView::hasItems(const QString& name) const {
    for (const platform::Control& control : form_.controls()) {
        if (control.kind == ControlKind::MenuItem && control.parent == name) return true;
    }
    return false;
}

// Each level goes through the whole list, so items appear in the form's order, wherever their
// parent stands in it. The recursion relies on an item's name differing from the names of the
// entries above it.
void MenuView::addItems(QMenu& menu, const QString& parentName) {
    for (platform::Control& control : form_.controls()) {
        if (control.kind != ControlKind::MenuItem || control.parent != parentName) continue;
        if (isSeparator(control)) {
            // Recorded without connectEntry: a separator needs no click or shortcut, but sync()
            // still shows and hides it.
            entries_.push_back({&control, menu.addSeparator()});
        } else if (hasItems(control.name)) {
            QMenu* subMenu = menu.addMenu(control.caption);
            connectEntry(control, subMenu->menuAction(), subMenu);
            addItems(*subMenu, control.name);
        } else {
            connectEntry(control, menu.addAction(shownText(control)), nullptr);
        }
    }
}

void MenuView::connectEntry(platform::Control& control, QAction* action, QMenu* subMenu) {
    action->setObjectName(control.name);
    QList<QKeySequence> keys;
    for (const QString& key : control.shortcuts)
        keys << QKeySequence(key, QKeySequence::PortableText);
    action->setShortcuts(keys);
    entries_.push_back({&control, action});
    platform::Desktop& desktop = desktop_;
    if (subMenu) {
        // A menu that drops down reports its click as it opens.
        QObject::connect(subMenu, &QMenu::aboutToShow, action, [&desktop, &control] {
            // Looked up as the menu opens, so a handler set after the menu was built is found too.
            if (!control.onClick) return;
            // Run from a copy, so the handler stays alive even if it replaces control.onClick
            // while it runs.
            const std::function<void()> click = control.onClick;
            desktop.dispatch(click);
        });
    } else {
        QObject::connect(action, &QAction::triggered, action, [&desktop, &control] {
            desktop.dispatch([&control] { platform::clickControl(control); });
        });
    }
}

// Compares with the shortcuts alone; a disabled or hidden item's key counts as well.
bool MenuView::isShortcut(const QKeySequence& key) const {
    for (const Entry& entry : entries_) {
        if (entry.action->shortcuts().contains(key)) return true;
    }
    return false;
}

// Writes only what differs, so an unchanged control causes no change signals from its action.
void MenuView::sync() {
    for (const Entry& entry : entries_) {
        const platform::Control& control = *entry.control;
        QAction& action = *entry.action;
        // A separator's caption is only its marker and must not become text.
        if (!action.isSeparator() && action.text() != shownText(control)) {
            action.setText(shownText(control));
        }
        if (action.isVisible() != control.visible) action.setVisible(control.visible);
        if (action.isEnabled() != control.enabled) action.setEnabled(control.enabled);
        // A trigger unticks a checked action by itself; the next sync finds the difference here
        // and restores the tick if the data still has it.
        if (action.isChecked() != control.checked) {
            // Checkable only while checked, so a trigger cannot tick what the data does not.
            if (control.checked) action.setCheckable(true);
            // A tick needs a checkable action, so checkable goes on before it and off after it.
            action.setChecked(control.checked);
            if (!control.checked) action.setCheckable(false);
        }
    }
}

}  // namespace ui::qt
