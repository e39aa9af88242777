/*
 * Checks that a question file keeps its character encoding across a read and a write. Bytes go
 * through a LineReader into readQuestions, which fills a QuestionData with the texts and the
 * detected encoding; writeQuestions then turns the same object back into bytes, which are compared
 * with the input.
 */
#include <gtest/gtest.h>

#include "platform/line_reader.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"
#include "recording_load_view.h"

namespace {

using platform::TextEncoding;
using question_test::fileOf;
using question_test::RecordingLoadView;

// A file as the writer lays it out, so that reading and writing it again changes nothing.
QByteArray utf8File(const QByteArray& mark) {
    // A literal is split where a letter from a to f follows a hex escape, since C++ would
    // otherwise take that letter as a further digit of the escape.
    return mark + fileOf({"[Thema]",
                          "Thema=Gr\xC3\xBC\xC3\x9F"
                          "e aus \xC5\x81\xC3\xB3"
                          "d\xC5\xBA",
                          "Fragen=1", "Autor=Frau M\xC3\xBCller \xF0\x9F\x98\x80", "", "[1]",
                          "FZ1=Was kostet ein Br\xC3\xB6tchen?", "FZ2=", "FZ3=", "Min=0", "Max=500",
                          "Antwort_1=1zwei\tZeilen \xE2\x82\xAC", "Antwort_2=0\xC3\xA4",
                          "Antwort_3=0\xC4\x99",
                          "Antwort_4=0\xE2\x80\x9E"
                          "a\xE2\x80\x9C",
                          ""});
}

struct Loaded {
    QuestionData data;
    RecordingLoadView view;
};

void load(Loaded& loaded, const QByteArray& bytes) {
    platform::LineReader reader(bytes);
    readQuestions(loaded.data, reader, loaded.view);
}

TEST(QuestionFileEncoding, Utf8FileIsReadAndSavedBackByteForByte) {
    for (const QByteArray& mark : {QByteArray(), QByteArray("\xEF\xBB\xBF")}) {
        Loaded loaded;
        load(loaded, utf8File(mark));
        ASSERT_EQ(loaded.view.outcome(), "finish:1");
        EXPECT_EQ(loaded.data.questionFileEncoding,
                  mark.isEmpty() ? TextEncoding::utf8 : TextEncoding::utf8WithByteOrderMark);
        EXPECT_EQ(loaded.data.topic, QStringLiteral("Grüße aus Łódź"));
        EXPECT_EQ(loaded.data.author, QStringLiteral("Frau Müller 😀"));
        // The TAB in the file is a CR LF in memory. Writing turns it back into a TAB, which the
        // byte comparison below depends on.
        EXPECT_EQ(loaded.data.questionStore.at(1).Antwort[1], QStringLiteral("1zwei\r\nZeilen €"));
        EXPECT_EQ(writeQuestions(loaded.data), utf8File(mark));
    }
}

TEST(QuestionFileEncoding, Windows1252FileStaysWindows1252) {
    // The byte FC cannot occur in UTF-8, so the file is taken as Windows-1252, where 80 is the
    // euro sign.
    const QByteArray file = fileOf({"[Thema]",
                                    "Thema=K\xFC"
                                    "che",
                                    "Fragen=0", "Autor=\x80", ""});
    Loaded loaded;
    load(loaded, file);
    EXPECT_EQ(loaded.data.questionFileEncoding, TextEncoding::windows1252);
    EXPECT_EQ(loaded.data.topic, QStringLiteral("Küche"));
    EXPECT_EQ(writeQuestions(loaded.data), file);
}

TEST(QuestionFileEncoding, Utf8LimitsCountCharactersNotBytes) {
    // 130 umlauts are 260 bytes. FZ1 keeps 120 characters, where a limit of 120 bytes would keep
    // 60; the answer has 1 + 260 characters and keeps 254, the marker included.
    const QByteArray umlauts = QByteArray("\xC3\xA4").repeated(130);
    Loaded loaded;
    load(loaded, fileOf({"[Thema]", "Fragen=1", "[1]", "FZ1=" + umlauts, "FZ2=", "FZ3=", "Min=0",
                         "Max=0", "Antwort_1=1" + umlauts.repeated(2), "Antwort_2=0", "Antwort_3=0",
                         "Antwort_4=0"}));
    const Frage& question = loaded.data.questionStore.at(1);
    EXPECT_EQ(question.FZ1, QString(120, u'ä'));
    EXPECT_EQ(question.Antwort[1], u'1' + QString(253, u'ä'));
}

}  // namespace
