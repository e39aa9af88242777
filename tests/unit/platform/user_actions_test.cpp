/*
 * Tries out user actions on Form and Control objects: whether a click can reach a control, how
 * typed keys change a field's text, and what a window does with a key press. The tests change
 * state such as visible, maxLength or blanked between calls, so the order of the steps matters.
 */
#include "platform/user_actions.h"

#include <gtest/gtest.h>

#include "platform/keyboard_focus.h"

namespace {

using platform::Control;
using platform::ControlKind;

// Sets only the kind, the name and the bounds. The tests rely on a new control being visible
// without further setup.
Control make(ControlKind kind, const char* name, int left, int top, int width, int height) {
    Control c;
    c.kind = kind;
    c.name = QString::fromLatin1(name);
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

TEST(CanBeClicked, OnlyWhatNoControlDrawnAboveCovers) {
    platform::Form form{QStringLiteral("F")};
    form.visible = true;
    // The references are used after more controls have been added, so add must not move the
    // earlier ones. The field's middle is (50, 20), inside the label, which spans 40 to 60 across
    // and 10 to 30 down.
    Control& field = form.add(make(ControlKind::Shape, "field", 0, 0, 100, 40));
    Control& laterLabel = form.add(make(ControlKind::Label, "label", 40, 10, 20, 20));
    Control& button = form.add(make(ControlKind::Button, "button", 0, 50, 60, 20));
    Control& memo = form.add(make(ControlKind::Memo, "memo", 0, 0, 200, 200));
    memo.visible = false;
    // A windowed control made earlier still lies above every graphic one.
    Control& earlyEdit = form.add(make(ControlKind::Edit, "edit", 300, 0, 50, 20));
    Control& graphicOverEdit = form.add(make(ControlKind::Label, "over", 300, 0, 50, 20));

    EXPECT_FALSE(platform::canBeClicked(form, field));  // the later label covers its middle
    laterLabel.visible = false;
    EXPECT_TRUE(platform::canBeClicked(form, field));
    EXPECT_TRUE(platform::canBeClicked(form, button));
    memo.visible = true;
    EXPECT_FALSE(platform::canBeClicked(form, button));
    EXPECT_FALSE(platform::canBeClicked(form, field));
    // The memo ends at 200 and the edit begins at 300, so showing the memo does not affect it.
    EXPECT_TRUE(platform::canBeClicked(form, earlyEdit));
    EXPECT_FALSE(platform::canBeClicked(form, graphicOverEdit));
    form.visible = false;
    EXPECT_FALSE(platform::canBeClicked(form, earlyEdit));
}

TEST(TypeKeys, TheFirstKeyReplacesATextTheFocusSelected) {
    Control field = make(ControlKind::Edit, "name", 0, 0, 100, 20);
    int changes = 0;
    field.onChange = [&changes] { ++changes; };
    field.text = QStringLiteral("Gib hier deinen Namen ein!");
    platform::giveFocus(field);
    EXPECT_EQ(field.focusRequests, 1);
    platform::typeKeys(field, QStringLiteral("Lena"));
    EXPECT_EQ(field.text, QStringLiteral("Lena"));
    // One change for each of the four keys: replacing the selected text and inserting the first
    // letter count as a single change.
    EXPECT_EQ(changes, 4);

    // Without the program's focus the keys go after what stands there, within the limit.
    field.maxLength = 6;
    // Four characters already stand there, so only the space and the M fit into the limit of six.
    platform::typeKeys(field, QStringLiteral(" Maria"));
    EXPECT_EQ(field.text, QStringLiteral("Lena M"));

    // Only single-line fields select on focus.
    Control memo = make(ControlKind::Memo, "memo", 0, 0, 100, 20);
    platform::giveFocus(memo);
    EXPECT_FALSE(memo.wholeTextSelected);
}

TEST(KeyDownOnWindow, ABlankedWindowTakesAnyKeyOnlyToComeBack) {
    platform::Form form{QStringLiteral("F")};
    std::vector<int> seen;
    form.onKeyPreview = [&seen](int key, bool) {
        seen.push_back(key);
        return key == 'A';
    };
    EXPECT_TRUE(platform::keyDownOnWindow(form, 'A', false));
    EXPECT_FALSE(platform::keyDownOnWindow(form, 'Q', false));
    form.blanked = true;
    EXPECT_TRUE(platform::keyDownOnWindow(form, 'Q', false));
    EXPECT_FALSE(form.blanked);
    // The key that brought the window back was not passed to the handler: Q was pressed twice but
    // seen once.
    EXPECT_EQ(seen, (std::vector<int>{'A', 'Q'}));
}

}  // namespace
