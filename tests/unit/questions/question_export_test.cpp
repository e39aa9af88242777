/*
 * Checks the export of the question store as a spreadsheet file and as a version 5 rich text
 * document. The tests follow the path of the data: single answers and their order, then whole
 * lines, then the bytes of the file, and last the designer's button, which fills a field of the
 * form and writes the file next to the question file. SmallStore gives the line and document tests
 * a store with a blank entry and one beyond the count. ExportCommand adds a form, texts and a
 * temporary folder, and its export state carries the chosen kind from one press to the next.
 */
#include "questions/question_export.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/export_command.h"
#include "export_documents.h"
#include "forms/form2_design.h"
#include "platform/errors.h"
#include "questions/question_file_reader.h"
#include "recording_load_view.h"

namespace {

using namespace Qt::StringLiterals;
using export_test::richTextDocument;
using export_test::spreadsheetFile;
using export_test::spreadsheetLines;
using export_test::version5Lines;
using question_test::fileOf;

// The array counts from 0 and Antwort from 1, hence the shift. Answers are given as stored, with
// their leading marker. FZ2 and FZ3 keep their defaults, so a test that needs them sets them
// afterwards.
Frage questionOf(const QString& fz1, std::int32_t min, std::int32_t max,
                 std::array<QString, 4> answers) {
    Frage question;
    question.FZ1 = fz1;
    question.Min = min;
    question.Max = max;
    for (int k = 1; k <= Answers::kCount; ++k) question.Antwort[k] = answers[k - 1];
    return question;
}

// answer is the stored text with its marker, exported what must be written for it.
struct AnswerCase {
    const char* name;
    QString answer;
    QString exported;
};

// The steps run in a fixed order: drop the marker, keep 200 characters, then turn each CR LF into
// one blank. In the last case 198 a's and the CR LF fill the 200, so the result is 199 characters
// long and the b is lost. Only the pair counts as a line break; a lone LF passes through.
TEST(ExportAnswerText, DropsTheMarkerCutsAt200AndJoinsLines) {
    const QString a198 = QString(198, u'a');
    const AnswerCase cases[] = {
        {"plain", u"1Paris"_s, u"Paris"_s},
        {"two lines", u"0zwei\r\nZeilen"_s, u"zwei Zeilen"_s},
        {"trailing break from the designer", u"0Hund\r\n"_s, u"Hund "_s},
        {"tab stays", u"0mit\tTAB"_s, u"mit\tTAB"_s},
        {"lone LF stays", u"0a\nb"_s, u"a\nb"_s},
        {"marker only", u"0"_s, QString()},
        {"long", u"0"_s + QString(250, u'x'), QString(200, u'x')},
        // The cut comes before the line breaks shrink: the "b" is beyond character 201.
        {"cut before joining", u"0"_s + a198 + u"\r\nb"_s, a198 + u' '},
    };
    for (const AnswerCase& c : cases) {
        EXPECT_EQ(exportAnswerText(c.answer), c.exported) << c.name;
    }
}

// markers holds the first character of answers 1 to 4; order lists the answer numbers, counted
// from 1, in the sequence in which they are written.
struct OrderCase {
    const char* name;
    std::array<const char*, 4> markers;
    std::array<int, 4> order;
};

// With markers 0, 0, 1, 0 answer 3 moves to the front and 1, 2, 4 follow in their old sequence. If
// two are marked right, only the first moves: 0, 1, 0, 1 gives 2, 1, 3, 4.
TEST(ExportAnswerOrder, RightAnswerFirstThenTheOthersByPosition) {
    const OrderCase cases[] = {
        {"first right", {"1", "0", "0", "0"}, {1, 2, 3, 4}},
        {"third right", {"0", "0", "1", "0"}, {3, 1, 2, 4}},
        {"last right", {"0", "0", "0", "1"}, {4, 1, 2, 3}},
        {"none right keeps the order", {"0", "0", "0", "0"}, {1, 2, 3, 4}},
        {"two right: the first leads", {"0", "1", "0", "1"}, {2, 1, 3, 4}},
    };
    for (const OrderCase& c : cases) {
        Answers answers;
        for (int k = 1; k <= Answers::kCount; ++k) {
            answers[k] = QString::fromLatin1(c.markers[k - 1]) + u"text"_s;
        }
        EXPECT_EQ(exportAnswerOrder(answers), c.order) << c.name;
    }
}

// The number is padded to five digits. The question lines are joined even when empty, so a
// question with FZ1 alone ends in two blanks. Paris, stored third, comes first among the answers.
TEST(SpreadsheetLine, QuotesEveryFieldAndJoinsTheQuestionLinesWithBlanks) {
    Frage question = questionOf(u"Welche Stadt"_s, -5, 500,
                                {u"0Lyon"_s, u"0Nizza\r\nam Meer"_s, u"1Paris"_s, u"0Metz"_s});
    EXPECT_EQ(spreadsheetLine(7, question),
              uR"("00007";"-5";"500";"Welche Stadt  ";"Paris";"Lyon";"Nizza am Meer";"Metz")"_s);

    question.FZ2 = u"liegt an der"_s;
    question.FZ3 = u"Seine?"_s;
    // Takes the first four fields, number to question. Splitting at semicolons works here because
    // none of these fields contains one.
    EXPECT_EQ(spreadsheetLine(12345, question).section(u';', 0, 3),
              uR"("12345";"-5";"500";"Welche Stadt liegt an der Seine?")"_s);
}

// Inside the quotes a semicolon is ordinary text and only the quote character is doubled. An
// answer that starts and ends with a quote therefore has three in a row at each end: its own
// doubled one and the field's.
TEST(SpreadsheetLine, DoublesQuotesAndKeepsLongLinesWhole) {
    // A spreadsheet reads a quoted field back as written only with its quotes doubled and
    // its closing quote in place.
    const Frage quoted = questionOf(u"Wer sagte \"Ja; gern\"?"_s, 0, 100,
                                    {u"1Er"_s, u"0Sie"_s, u"0Es"_s, u"0\"Wir\""_s});
    EXPECT_EQ(spreadsheetLine(1, quoted),
              uR"("00001";"0";"100";"Wer sagte ""Ja; gern""?  ";"Er";"Sie";"Es";"""Wir""")"_s);

    const QString longAnswer = QString(200, u'x');
    const Frage longOne =
        questionOf(QString(120, u'q'), 0, 100, {u"1"_s + longAnswer, u"0b"_s, u"0c"_s, u"0d"_s});
    const QString line = spreadsheetLine(1, longOne);
    // Ensures that the sample is long enough to mean something: a line cut at 254 characters would
    // have lost its last fields, which the next two checks look for. Uncut it has 357.
    EXPECT_GT(line.size(), 254);
    EXPECT_TRUE(line.endsWith(uR"(";"d")"_s));
    EXPECT_TRUE(line.contains(longAnswer));
}

// Three counted entries, each there for a reason: an ordinary one whose right answer is second, a
// blank one whose Min lies above its Max, and one whose Min equals its Max. The umlauts, euro
// signs, tab and line break show up in the encoded output.
class SmallStore : public testing::Test {
  protected:
    SmallStore() {
        data.topic = u"Küche"_s;
        data.author = u"Herr Ö"_s;
        data.questionCount = 3;
        data.questionStore.at(1) = questionOf(
            u"Was kostet"_s, 0, 500, {u"0zwei €"_s, u"1ein €"_s, u"0drei\r\n€"_s, u"0vier\t€"_s});
        data.questionStore.at(1).FZ2 = u"ein Brötchen?"_s;
        data.questionStore.at(2) = blankQuestion();  // Min 1000000, Max 0
        data.questionStore.at(3) =
            questionOf(u"Abgelegt"_s, 1000000, 1000000, {u"1a"_s, u"0b"_s, u"0c"_s, u"0d"_s});
        // Beyond the count: never exported.
        data.questionStore.at(4) =
            questionOf(u"Rest"_s, 0, 100, {u"1a"_s, u"0b"_s, u"0c"_s, u"0d"_s});
    }
    QuestionData data;
};

// Entry 2 is left out because its Min of 1000000 exceeds its Max of 0; entry 3, with both equal,
// stays. It is written as 00002, so the number counts the lines written and not the place in the
// store. The file is Windows-1252, where the euro sign is the byte 0x80.
TEST_F(SmallStore, SpreadsheetLeavesOutEntriesThatQualifyForNoAmount) {
    EXPECT_EQ(spreadsheetFile(spreadsheetLines(data)),
              fileOf({R"("Nr.";"Min";"Max";"Frage";"Antw-A";"Antw-B";"Antw-C";"Antw-D")",
                      "\"00001\";\"0\";\"500\";\"Was kostet ein Br\xf6tchen? \";\"ein \x80\";"
                      "\"zwei \x80\";\"drei \x80\";\"vier\t\x80\"",
                      R"("00002";"1000000";"1000000";"Abgelegt  ";"a";"b";"c";"d")"}));
}

// The count alone decides: the records are still filled, yet none is written.
TEST_F(SmallStore, SpreadsheetOfAnEmptyStoreIsTheHeader) {
    data.questionCount = 0;
    EXPECT_EQ(spreadsheetLines(data), QStringList{spreadsheetHeader()});
}

// Unlike the spreadsheet, this kind keeps the blank entry, even though its Min exceeds its Max.
// The right answer still comes first, and the answers are separated by empty paragraphs.
TEST_F(SmallStore, Version5WritesEveryEntryAsARichTextDocument) {
    data.questionCount = 2;
    // RTF gives the font size in half points, so 8 points become \fs16.
    const QByteArray head =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
        "\\pard\\plain\\f0\\fs16 ";
    const QByteArray empty = "\\par\r\n";
    const QByteArray expected =
        head + "QZR5\\par\r\nK\\'fcche\\par\r\nHerr \\'d6\\par\r\n" + empty + empty +
        // Question 1
        "###00001\\tab 0\\tab 500\\tab Kategorie\\par\r\n"
        "Was kostet\\par\r\nein Br\\'f6tchen?\\par\r\n" +
        empty + empty +                                   //
        "ein \\'80\\par\r\n" + empty + empty +            //
        "zwei \\'80\\par\r\n" + empty + empty +           //
        "drei \\'80\\par\r\n" + empty + empty +           //
        "vier\\tab \\'80\\par\r\n" + empty.repeated(5) +  //
        // Question 2, the blank entry, whose answers are a marker and a line break each
        "###00002\\tab 1000000\\tab 0\\tab Kategorie\\par\r\n" + empty.repeated(4) +
        (" \\par\r\n" + empty + empty).repeated(3) + " \\par\r\n" + empty.repeated(5) + "}\r\n";
    EXPECT_EQ(richTextDocument(version5Lines(data), u"Arial"_s, 8), expected);
    // Five lines open the document. Each question then takes 20: one with number and amounts, four
    // for the question, three for each of the first three answers, and six for the last with the
    // empty lines after it.
    EXPECT_EQ(version5Lines(data).size(), 5 + 2 * 20);
}

// RTF writes a Unicode character as a signed 16-bit number for each UTF-16 unit, so U+1F600, the
// pair D83D DE00, becomes -10179 and -8704. What the code page holds goes as \' and two hex digits
// instead.
TEST(RichTextDocument, EscapesWhatTheMarkupWouldTakeAsItsOwn) {
    const QByteArray document =
        richTextDocument({u"a\\b{c}"_s, u"x\ty"_s, u"Käse € Œ"_s, u"lone\nLF\rCR"_s, u" lead"_s,
                          u"Ω"_s, u"\U0001F600 \xD83D!\xD83D"_s, u"\x7F\xA0\xFF\x81"_s},
                         u"Courier New"_s, 10);
    EXPECT_TRUE(
        document.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"
                            "{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}"));
    EXPECT_TRUE(document.endsWith("\\par\r\n}\r\n"));
    // Skips the header: the size command with its closing blank is six characters long, and 10
    // points give \fs20.
    const QByteArray body = document.sliced(document.indexOf("\\fs20 ") + 6);
    EXPECT_EQ(body,
              "a\\\\b\\{c\\}\\par\r\n"
              "x\\tab y\\par\r\n"
              "K\\'e4se \\'80 \\'8c\\par\r\n"
              "lone\\'0aLF\\'0dCR\\par\r\n"
              " lead\\par\r\n"
              // A character beyond the code page goes as Unicode, with "?" for readers
              // without it; a lone surrogate is no character and becomes "?".
              "\\u937?\\par\r\n"
              "\\u-10179?\\u-8704? ?!?\\par\r\n"
              "\x7F\\'a0\\'ff\\'81\\par\r\n"
              "}\r\n");
}

// Plain characters are copied in blocks; a character to escape must be found wherever it
// falls in a block, and the block around it must come out whole.
TEST(RichTextDocument, EscapesACharacterAtEveryPlaceOfABlock) {
    struct Escape {
        QString character;
        QByteArray written;
    };
    // Includes neighbours of the plain range: 0x1F must be escaped, while the blank, the tilde and
    // 0x7F are copied as they are. U+FFFF tests the signed number at -1.
    const Escape escapes[] = {
        {u"\\"_s, "\\\\"},    {u"{"_s, "\\{"},         {u"}"_s, "\\}"},      {u"\t"_s, "\\tab "},
        {u"\x1F"_s, "\\'1f"}, {u"\x7F"_s, "\x7F"},     {u"\xE9"_s, "\\'e9"}, {u"€"_s, "\\'80"},
        {u"Ω"_s, "\\u937?"},  {u"\uFFFF"_s, "\\u-1?"}, {u" "_s, " "},        {u"~"_s, "~"},
    };
    // A document without paragraphs ends in "}\r\n"; without these three bytes it is the header
    // that each expected document starts with.
    const QByteArray header = richTextDocument({}, u"Arial"_s, 8).chopped(3);
    for (const Escape& escape : escapes) {
        for (int before = 0; before <= 17; ++before) {
            const QString text =
                QString(before, u'a') + escape.character + QString(17 - before, u'b');
            const QByteArray expected = QByteArray(before, 'a') + escape.written +
                                        QByteArray(17 - before, 'b') + "\\par\r\n}\r\n";
            EXPECT_EQ(richTextDocument({text}, u"Arial"_s, 8), header + expected)
                << escape.written.constData() << " after " << before;
        }
    }
}

// The closing brace follows the size command directly. The block test above takes its header from
// this form, so a change here affects it too.
TEST(RichTextDocument, WithoutParagraphsIsStillADocument) {
    EXPECT_EQ(richTextDocument({}, u"Arial"_s, 8),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
              "\\pard\\plain\\f0\\fs16 }\r\n");
}

// The last four characters go whatever they are: "quiz" loses its whole name and becomes ".csv",
// and an empty name gives the extension alone. The flag chooses the spreadsheet.
TEST(ExportFileName, ReplacesTheLastFourCharactersWithTheKind) {
    EXPECT_EQ(designer::exportFileNameFor(u"/home/lehrer/quiz.txt"_s, true),
              u"/home/lehrer/quiz.csv"_s);
    EXPECT_EQ(designer::exportFileNameFor(u"quiz.txt"_s, false), u"quiz.rtf"_s);
    EXPECT_EQ(designer::exportFileNameFor(u"quiz"_s, true), u".csv"_s);
    EXPECT_EQ(designer::exportFileNameFor(QString(), false), u".rtf"_s);
    // A long name is kept whole, so the export lands beside its question file.
    const QString longName = u"/tmp/"_s + QString(300, u'n') + u".txt"_s;
    EXPECT_EQ(designer::exportFileNameFor(longName, true), longName.chopped(4) + u".csv"_s);
}

// The question file name points into a temporary folder, which QTemporaryDir removes with the
// fixture, so exports land there too. form has to be declared before window, which is built from
// it.
class ExportCommand : public testing::Test {
  protected:
    ExportCommand() {
        texts.assignDefaults();
        data.questionFileName = folder.filePath(u"quiz.txt"_s);
        data.questionCount = 1;
        data.questionStore.at(1) =
            questionOf(u"Frage"_s, 0, 100, {u"0b"_s, u"1a"_s, u"0c"_s, u"0d"_s});
    }
    // Returns a fixed text when the file cannot be opened, so a file that was never written
    // differs from one written empty.
    QByteArray fileBytes(const QString& name) const {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    const QString& caption() { return window.Rich_export.caption; }

    QTemporaryDir folder;
    platform::Form form{u"Form2"_s};
    const forms::Form2Controls window{form};
    Texts texts;
    QuestionData data;
    designer::ExportState state;
};

// Only the right button changes the kind; a left press leaves it alone but sets the caption as
// well.
TEST_F(ExportCommand, RightPressSwitchesTheKindAndEveryPressShowsIt) {
    using platform::MouseButton;
    exportButtonPressed(state, texts, window, {MouseButton::Right});
    EXPECT_TRUE(state.exportToSpreadsheet);
    EXPECT_EQ(caption(), u"Export nach Excel"_s);
    exportButtonPressed(state, texts, window, {MouseButton::Left});
    EXPECT_TRUE(state.exportToSpreadsheet);
    EXPECT_EQ(caption(), u"Export nach Excel"_s);
    // The caption is taken from the texts at the time of the press, so a text changed in between
    // appears with the next one.
    texts.exportVersion5 = u"Export to v 5"_s;
    exportButtonPressed(state, texts, window, {MouseButton::Right});
    EXPECT_FALSE(state.exportToSpreadsheet);
    EXPECT_EQ(caption(), u"Export to v 5"_s);
}

TEST_F(ExportCommand, SpreadsheetGoesThroughTheMemoIntoTheCsvFile) {
    // Leftover content in the other kind's field, which a spreadsheet export has to clear.
    window.Exporttext.text = u"alt"_s;
    state.exportToSpreadsheet = true;
    designer::exportButtonClicked(state, data, window);
    EXPECT_EQ(state.exportFileName, folder.filePath(u"quiz.csv"_s));
    const QStringList lines = spreadsheetLines(data);
    EXPECT_EQ(window.ExportMemo.text, lines.join(u"\r\n"_s));
    EXPECT_TRUE(window.Exporttext.text.isEmpty());
    EXPECT_EQ(fileBytes(u"quiz.csv"_s), spreadsheetFile(lines));
    EXPECT_EQ(fileBytes(u"quiz.rtf"_s), "(missing)");
}

// The state is left at its default, which is the version 5 kind. The memo keeps the text it was
// created with: this kind does not touch it, whereas a spreadsheet export empties the rich text
// field.
TEST_F(ExportCommand, Version5GoesThroughTheRichTextFieldIntoTheRtfFile) {
    designer::exportButtonClicked(state, data, window);
    EXPECT_EQ(state.exportFileName, folder.filePath(u"quiz.rtf"_s));
    const QStringList lines = version5Lines(data);
    EXPECT_EQ(window.Exporttext.text, lines.join(u"\r\n"_s));
    EXPECT_EQ(window.ExportMemo.text, u"ExportMemo"_s);
    EXPECT_EQ(fileBytes(u"quiz.rtf"_s), richTextDocument(lines, u"Arial"_s, 8));
}

// The buffers of one export are written into again by the next: a smaller store must leave
// nothing of the larger one behind, in the field or in the file.
TEST_F(ExportCommand, ASecondExportOfASmallerStoreHoldsOnlyItsOwnLines) {
    // Each kind has its own field and file, so each needs its own pair of exports, first with
    // three entries and then with one.
    for (const bool spreadsheet : {false, true}) {
        state.exportToSpreadsheet = spreadsheet;
        const platform::Control& field = spreadsheet ? window.ExportMemo : window.Exporttext;
        const QString file = spreadsheet ? u"quiz.csv"_s : u"quiz.rtf"_s;
        data.questionCount = 3;
        for (int position = 2; position <= 3; ++position) {
            data.questionStore.at(position) =
                questionOf(u"Noch eine Frage"_s, 0, 100, {u"1a"_s, u"0b"_s, u"0c"_s, u"0d"_s});
        }
        designer::exportButtonClicked(state, data, window);
        data.questionCount = 1;
        designer::exportButtonClicked(state, data, window);
        // Built after the count went down to 1, so the expected text is that of the smaller store.
        const QStringList lines = spreadsheet ? spreadsheetLines(data) : version5Lines(data);
        EXPECT_EQ(field.text, lines.join(u"\r\n"_s));
        EXPECT_EQ(fileBytes(file),
                  spreadsheet ? spreadsheetFile(lines) : richTextDocument(lines, u"Arial"_s, 8));
    }
}

TEST_F(ExportCommand, AFileThatCannotBeCreatedIsReportedByName) {
    // The folder "fehlt" does not exist, so no file can be created in it. The error must name the
    // export file and not the question file.
    data.questionFileName = folder.filePath(u"fehlt/quiz.txt"_s);
    state.exportToSpreadsheet = true;
    try {
        designer::exportButtonClicked(state, data, window);
        FAIL() << "no error";
    } catch (const platform::InputOutputError& error) {
        EXPECT_EQ(error.text(), u"Datei %1 kann nicht erstellt werden"_s.arg(
                                    folder.filePath(u"fehlt/quiz.csv"_s)));
    }
    // The text was built before the save failed and stays.
    EXPECT_EQ(window.ExportMemo.text, spreadsheetLines(data).join(u"\r\n"_s));
}

// The reader cut question 2's second line when the file was opened, so neither export holds
// it whole: both name that cut first, with its question and line, then what they cut
// themselves (question 1's answer C).
TEST_F(ExportCommand, BothKindsNameTheCutsMadeWhenTheFileWasOpenedFirst) {
    // The copy is named quiz.txt, the name the message must quote. QFile::copy does not overwrite,
    // which is fine in a folder that is still empty.
    ASSERT_TRUE(QFile::copy(u"" KWISLARO_SOURCE_DIR "/tests/data/designer/cut_on_open.txt"_s,
                            data.questionFileName));
    question_test::RecordingLoadView view;
    // The cut has to come from really reading the file: a store filled by hand would have no cut
    // on opening to report.
    readQuestionFile(data, data.questionFileName, view);
    ASSERT_EQ(data.questionCount, 2) << view.all();
    const QString cutOnOpen =
        u"Zeile 19: Beim Öffnen von quiz.txt gekürzt (Frage 2): Die Fragezeile hat 131 "
        u"Zeichen; das Spiel nimmt nur die ersten 120."_s;
    const struct {
        bool spreadsheet;
        QString file;
        QString ownCut;
    } cases[] = {
        {true, u"quiz.csv"_s,
         u"Zeile 2: Frage 1: Antwort C hat 230 Zeichen; geschrieben sind die ersten 200."_s},
        {false, u"quiz.rtf"_s,
         u"Zeile 18: Frage 1: Antwort C hat 230 Zeichen; geschrieben sind die ersten 200."_s},
    };
    for (const auto& c : cases) {
        state.exportToSpreadsheet = c.spreadsheet;
        const questions::check::Findings findings =
            designer::exportButtonClicked(state, data, window);
        // Compared as std::string, which GoogleTest prints as readable text when the two differ.
        EXPECT_EQ(designer::exportFindingsMessage(state.exportFileName, findings).toStdString(),
                  (c.file +
                   u" ist geschrieben; nicht alles steht darin, wie es hier steht:"
                   u"\r\n\r\n"_s +
                   cutOnOpen + u"\r\n"_s + c.ownCut)
                      .toStdString());
    }
}

}  // namespace
