/*
 * Checks the mapping from Qt key codes to Windows virtual key codes against a table of pairs.
 */
#include "ui/qt/virtual_keys.h"

#include <gtest/gtest.h>

#include <Qt>

namespace {

TEST(VirtualKeys, QtKeysMapToWindowsCodes) {
    // Letters and digits keep their ASCII codes, so A is 65 and 0 is 48. Return and Enter share
    // 13, and F1 to F12 end at 112 + 11 = 123. Keys without a mapping, here Ä and F13, give 0.
    const struct {
        int qtKey;
        int virtualKey;
    } cases[] = {
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},     {Qt::Key_Escape, 27}, {Qt::Key_Tab, 9},
        {Qt::Key_Backspace, 8}, {Qt::Key_Left, 37},      {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_F1, 112},       {Qt::Key_F12, 123},   {Qt::Key_A, 65},
        {Qt::Key_Z, 90},        {Qt::Key_0, 48},         {Qt::Key_9, 57},      {Qt::Key_Delete, 46},
        {Qt::Key_Insert, 45},   {Qt::Key_Home, 36},      {Qt::Key_End, 35},    {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_Adiaeresis, 0}, {Qt::Key_F13, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::qt::virtualKeyFromQtKey(c.qtKey), c.virtualKey) << "Qt key " << c.qtKey;
    }
}

}  // namespace
