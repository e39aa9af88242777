/*
 * Compares the lines that displayedLines() works out from a control's data with the lines a real
 * Qt widget breaks the same text into. The parameterised test builds a form with one field, shows
 * it through the desktop and its view, and reads the line breaks from the widget's document. A
 * separate test covers a label's caption without any window.
 */
#include "ui/qt/displayed_lines.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <memory>

#include "fake_services.h"
#include "platform/desktop.h"
#include "qt_printers.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_desktop_view.h"

using platform::Control;
using platform::ControlKind;

namespace {

// The lines the widget itself laid out, one entry per line on screen.
QStringList linesOnScreen(const QTextDocument& document) {
    // A block is one paragraph, and its layout holds one entry per wrapped line. The line's start
    // counts from the start of its block, so the slice is taken from the block's text. An empty
    // paragraph that has been laid out adds an empty string.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

// Many break points of varied widths, so a margin counted wrong moves at least one break.
const QString kLongQuestion = QStringLiteral(
    "Welcher Fluss fließt durch mehr Hauptstädte als jeder andere Fluss Europas, "
    "und wie viele sind es? Wien, Bratislava, Budapest und Belgrad liegen an ihm, "
    "aber auch viele kleine Orte mit kurzen und überaus langen Namen.\r\n"
    "Zweiter Absatz: a bb ccc dddd eeeee ffffff ggggggg hhhhhhhh iiiiiiiii jjjjjjjjjj "
    "k ll mmm nnnn ooooo pppppp qqqqqqq rrrrrrrr sssssssss tttttttttt\r\n\r\nEnde");

struct FieldCase {
    ControlKind kind;
    int width;
    bool bold;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FieldCase.
void PrintTo(const FieldCase& field, std::ostream* out) {
    *out << (field.kind == ControlKind::Memo ? "memo " : "rich edit ") << field.width;
}

class DisplayedLines : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DisplayedLines, MatchTheLinesTheFieldShows) {
    const FieldCase field = GetParam();
    FakeServices services;
    platform::Form form(QStringLiteral("Form2"));
    Control& control = form.add(Control{});
    control.name = QStringLiteral("Feld");
    control.kind = field.kind;
    control.width = field.width;
    control.height = 200;
    control.font.pixelHeight = 13;
    control.font.set(platform::FontStyle::Bold, field.bold);
    control.alignment = platform::Alignment::Center;
    control.text = kLongQuestion;
    platform::Desktop desktop(services);
    desktop.addForm(form);
    ui::qt::QtDesktopView view(desktop);
    desktop.start();
    // The widget's own line breaks are the yardstick here, so the window has to be on screen
    // before they are read.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.window(form.name())));

    QWidget* widget = view.window(form.name())->clientArea()->findChild<QWidget*>(control.name);
    // The two edit classes share no document() method, so the kind picks the cast. The cast is
    // unchecked: another kind in the list below needs its own branch here.
    const QTextDocument* document = field.kind == ControlKind::Memo
                                        ? static_cast<QPlainTextEdit*>(widget)->document()
                                        : static_cast<QTextEdit*>(widget)->document();
    const QStringList expected = linesOnScreen(*document);
    // The question has four paragraphs, one of them empty, so more than four lines proves that at
    // least one paragraph wrapped.
    EXPECT_GT(expected.size(), 4);
    EXPECT_EQ(ui::qt::displayedLines(control), expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, DisplayedLines,
                         ::testing::Values(FieldCase{ControlKind::Memo, 545, true},
                                           FieldCase{ControlKind::Memo, 257, true},
                                           FieldCase{ControlKind::RichEdit, 257, false},
                                           FieldCase{ControlKind::RichEdit, 120, true}),
                         [](const ::testing::TestParamInfo<FieldCase>& info) {
                             // Gives names such as Memo545. They must be unique within the suite,
                             // so two cases of the same kind and width that differ just in bold
                             // would clash.
                             return std::string(info.param.kind == ControlKind::Memo ? "Memo"
                                                                                     : "RichEdit") +
                                    std::to_string(info.param.width);
                         });

TEST(DisplayedLinesOfText, FinalLineBreakEndsTheLastLineAndEmptyTextHasNone) {
    Control label;
    label.kind = ControlKind::Label;
    label.caption = QStringLiteral("Achtung!!!\r\nzweite\r\n");
    EXPECT_EQ(ui::qt::displayedLines(label),
              (QStringList{QStringLiteral("Achtung!!!"), QStringLiteral("zweite")}));
    label.caption.clear();
    EXPECT_TRUE(ui::qt::displayedLines(label).isEmpty());
}

}  // namespace
