// The spreadsheet and version-5 exports name what they cannot carry as the store holds it,
// with the question and the line of the written file; the version-5 file carries every
// character.
#include "questions/store_export_findings.h"

#include <gtest/gtest.h>

#include <memory>

#include "questions/question_export_rich_text.h"

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QuestionData> storeOf(std::initializer_list<std::array<QString, 4>> answers) {
    auto data = std::make_unique<QuestionData>();
    for (const auto& four : answers) {
        Frage& question = data->questionStore.at(++data->questionCount);
        question.FZ1 = u"Frage"_s;
        question.Min = 0;
        question.Max = 100;
        for (int k = 1; k <= 4; ++k) question.Antwort[k] = four[static_cast<std::size_t>(k - 1)];
    }
    return data;
}

QStringList texts(const questions::check::Findings& findings) {
    QStringList lines;
    for (const auto& f : findings) lines << u"%1/%2: %3"_s.arg(f.line).arg(f.section).arg(f.text);
    return lines;
}

TEST(StoreExportFindings, NameEveryCutAnswerAndEveryCharacterWrittenAsAQuestionMark) {
    const QString long230 = u"0"_s + QString(230, u'z');
    auto data = storeOf(
        {{u"1a"_s, u"0b"_s, u"0c"_s, u"0d"_s}, {u"0Łódź"_s, u"1Kraków 🙂"_s, long230, u"0d"_s}});
    // Left out of the spreadsheet (Min above Max), so it has no line there.
    data->questionStore.at(1).Min = 1000000;
    EXPECT_EQ(
        texts(spreadsheetExportFindings(*data, true)),
        (QStringList{
            u"2/2: Frage 2: Antwort C hat 230 Zeichen; geschrieben sind die ersten 200."_s,
            u"2/2: Frage 2: Windows-1252 kennt „Łź🙂“ nicht; dort steht jetzt „?“."_s}));
    // Version 5 writes every question: the third answer of question 2, in export order, is
    // paragraph 36, on line 38 of the file.
    EXPECT_EQ(
        texts(version5ExportFindings(*data)),
        (QStringList{
            u"38/2: Frage 2: Antwort C hat 230 Zeichen; geschrieben sind die ersten 200."_s}));
    EXPECT_TRUE(
        spreadsheetExportFindings(*storeOf({{u"1Käse €"_s, u"0b"_s, u"0c"_s, u"0d"_s}}), true)
            .isEmpty());
}

// A file without a "?" for a character skips the search, but not in the cut part of an
// answer, which the file does not hold.
TEST(StoreExportFindings, CutAnswerIsSearchedThoughTheFileHoldsNoQuestionMark) {
    const QString cutAfterZ = u"0"_s + QString(200, u'z') + u"Ł"_s;
    EXPECT_EQ(
        texts(spreadsheetExportFindings(*storeOf({{u"1a"_s, u"0ł"_s, u"0c"_s, u"0d"_s},
                                                  {u"1a"_s, cutAfterZ, u"0c"_s, u"0d"_s}}),
                                        false)),
        (QStringList{u"3/2: Frage 2: Antwort B hat 201 Zeichen; geschrieben sind die ersten 200."_s,
                     u"3/2: Frage 2: Windows-1252 kennt „Ł“ nicht; dort steht jetzt „?“."_s}));
}

TEST(StoreExportFindings, Version5CarriesCharactersBeyondTheCodePageAsUnicode) {
    RichTextWriter writer(u"Arial"_s, 8);
    writer.addParagraph(u"Łódź 🙂"_s);
    const QByteArray document = writer.finish();
    EXPECT_TRUE(document.contains("\\u321?\\'f3d\\u378? \\u-10179?\\u-8638?\\par"))
        << document.constData();
}

// The longest escapes, one after the other: every unit takes nine bytes.
TEST(StoreExportFindings, Version5HasRoomForTheLongestUnicodeEscapes) {
    RichTextWriter writer(u"Arial"_s, 8);
    writer.addParagraph(QString(100, QChar(0x8000)) + u"🙂"_s.repeated(50));
    const QByteArray document = writer.finish();
    QByteArray expected;
    for (int i = 0; i < 100; ++i) expected += "\\u-32768?";
    for (int i = 0; i < 50; ++i) expected += "\\u-10179?\\u-8638?";
    EXPECT_TRUE(document.contains(expected + "\\par\r\n}\r\n"));
}

}  // namespace
