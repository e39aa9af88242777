/*
 * Checks the bytes writeQuestions makes from a QuestionData and the file saveQuestionFile puts on
 * disk. The fixture fills a store with two questions whose exact file is given by fixtureFile;
 * many tests then change a few fields and search the result for the affected line, with the CR LF
 * on both sides so that nothing extra can hide in it. Writing also changes the store it is given:
 * TABs in answers become line breaks, and the chosen encoding is kept in questionFileEncoding.
 * Other tests read the bytes back and compare the two stores.
 */
#include "questions/question_file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/errors.h"
#include "questions/question_file_reader.h"
#include "recording_load_view.h"

namespace {

using question_test::fileOf;
using question_test::RecordingLoadView;

// Holds values that need care on the way to the file: a Max below Min, a Nr that the file does not
// carry, and answers with a line break inside, a TAB and a line break at the end. Answers are
// indexed from 1, and each starts with 1 or 0 before its text.
Frage sampleQuestion() {
    Frage question;
    question.FZ1 = QStringLiteral("Was kostet");
    question.FZ2 = QStringLiteral("ein Brötchen?");
    question.Min = 0;
    question.Max = -500;
    question.Nr = 77;
    question.Antwort[1] = QStringLiteral("130 €");
    question.Antwort[2] = QStringLiteral("0zwei\r\nZeilen");
    question.Antwort[3] = QStringLiteral("0mit\tTAB");
    question.Antwort[4] = QStringLiteral("0\r\n");
    return question;
}

class Writer : public testing::Test {
  protected:
    // The second question stays blank, so the fixture also covers how the defaults are written,
    // such as Min=1000000.
    Writer() {
        data.topic = QStringLiteral("Küche");
        data.author = QStringLiteral("Herr Ö");
        data.questionCount = 2;
        data.questionStore.at(1) = sampleQuestion();
        data.questionStore.at(2) = blankQuestion();
    }
    QuestionData data;
};

// The fixture's store as the file holds it.
QByteArray fixtureFile() {
    // The ü is written in octal because a hex escape would take the following "c" as one more
    // digit. Sections are numbered by position, so the Nr of 77 does not show up, and the CR LF
    // inside Antwort_2 appears as a TAB.
    return fileOf({"[Thema]",
                   "Thema=K\374che",
                   "Fragen=2",
                   "Autor=Herr \xd6",
                   "",
                   "[1]",
                   "FZ1=Was kostet",
                   "FZ2=ein Br\xf6tchen?",
                   "FZ3=",
                   "Min=0",
                   "Max=-500",
                   "Antwort_1=130 \x80",
                   "Antwort_2=0zwei\tZeilen",
                   "Antwort_3=0mit\tTAB",
                   "Antwort_4=0\t",
                   "",  //
                   "[2]",
                   "FZ1=",
                   "FZ2=",
                   "FZ3=",
                   "Min=1000000",
                   "Max=0",
                   "Antwort_1=1\t",
                   "Antwort_2=0\t",
                   "Antwort_3=0\t",
                   "Antwort_4=0\t",
                   ""});
}

TEST_F(Writer, WritesTheLayoutInWindows1252) {
    EXPECT_EQ(writeQuestions(data), fixtureFile());
}

TEST_F(Writer, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    data.questionCount = 1;
    // Ω and the emoji are not in Windows-1252. The emoji is two UTF-16 units but gives one "?",
    // while the no-break space, ÿ and œ keep their single bytes A0, FF and 9C.
    data.questionStore.at(1).FZ3 = QStringLiteral("Ω\u00a0ÿ\u0153 \U0001F600.");
    data.questionStore.at(1).Antwort[4] = QStringLiteral("0€\r\n\u2013");
    const QByteArray bytes = writeQuestions(data);
    EXPECT_TRUE(bytes.contains("\r\nFZ3=?\xa0\xff\x9c ?.\r\n")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\r\nAntwort_4=0\x80\t\x96\r\n")) << bytes.constData();
}

// Malformed UTF-16 pasted into a field: each unit that forms no pair is one "?" of its own,
// and the character after it is written once.
TEST_F(Writer, LoneSurrogatesBecomeOneQuestionMarkEach) {
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(high) + u'A', "?A"},       {QString(low) + u'A', "?A"},
        {QString(high) + high + low, "??"}, {QString(low) + high, "??"},
        {QStringLiteral("x") + high, "x?"}, {QString(high) + QStringLiteral("\r\n"), "?\t"},
    };
    data.questionCount = 1;
    for (const auto& [text, bytes] : cases) {
        // The same text goes into a question line and an answer, since the two treat CR LF
        // differently.
        data.questionStore.at(1).FZ1 = text;
        data.questionStore.at(1).Antwort[2] = u'0' + text;
        const QByteArray written = writeQuestions(data);
        QByteArray fz1 = bytes;
        // The expected bytes are given as an answer holds them. A question line keeps its CR LF,
        // so the TAB of the last case is turned back here.
        fz1.replace('\t', "\r\n");
        EXPECT_TRUE(written.contains("\r\nFZ1=" + fz1 + "\r\n")) << written.constData();
        EXPECT_TRUE(written.contains("\r\nAntwort_2=0" + bytes + "\r\n")) << written.constData();
    }
}

// Many of them in one field, where one byte too many per pair runs past the reserved room.
TEST_F(Writer, ManyLoneSurrogatesStayWithinTheText) {
    // 300 times two units must give exactly 600 bytes, "?A" for each round.
    QString text;
    for (int i = 0; i < 300; ++i) text += QString(QChar(0xD800)) + u'A';
    data.questionCount = 1;
    data.questionStore.at(1).FZ1 = text;
    EXPECT_TRUE(
        writeQuestions(data).contains("\r\nFZ1=" + QByteArray("?A").repeated(300) + "\r\n"));
}

TEST_F(Writer, ALoneSurrogateIsOneQuestionMarkAndKeepsWhatFollows) {
    data.questionCount = 1;
    // The letter y separates the high unit from the low one, so they form no pair and each becomes
    // its own "?". The array has no terminator, hence the explicit length of 5.
    const char16_t highThenLetter[] = {u'x', 0xD83D, u'y', 0xDE00, u'z'};
    data.questionStore.at(1).FZ1 = QString(reinterpret_cast<const QChar*>(highThenLetter), 5);
    const QByteArray bytes = writeQuestions(data);
    EXPECT_TRUE(bytes.contains("\r\nFZ1=x?y?z\r\n")) << bytes.constData();
}

TEST_F(Writer, OnlyAWholeCrLfOfAnAnswerBecomesATab) {
    data.questionCount = 1;
    // The first CR LF becomes a TAB. In "\r\r\n\n" the first CR stays, the CR LF after it becomes
    // a TAB and the last LF stays. The "\n\r" at the end is in the wrong order and is kept as it
    // is.
    data.questionStore.at(1).Antwort[2] = QStringLiteral("0a\r\nb\r\r\n\nc\n\r");
    const QByteArray bytes = writeQuestions(data);
    EXPECT_TRUE(bytes.contains("\r\nAntwort_2=0a\tb\r\t\nc\n\r\r\n")) << bytes.constData();
}

// Long texts are written in blocks: each kind of character at every place of one, in a question
// line and in an answer, where CR LF is a TAB.
TEST_F(Writer, WritesEveryCharacterAtEveryPlaceOfALongText) {
    const char16_t loneHigh[] = {0xD800};
    const struct {
        QString character;
        QByteArray line;
        QByteArray answer;
    } cases[] = {
        {QStringLiteral("ä"), "\xe4", "\xe4"},
        {QStringLiteral("€"), "\x80", "\x80"},
        {QStringLiteral("Ω"), "?", "?"},
        {QStringLiteral("😀"), "?", "?"},
        {QString(reinterpret_cast<const QChar*>(loneHigh), 1), "?", "?"},
        {QStringLiteral("\r\n"), "\r\n", "\t"},
        {QStringLiteral("\t"), "\t", "\t"},
        {QStringLiteral("\x01"), "\x01", "\x01"},
    };
    data.questionCount = 1;
    for (const auto& [character, line, answer] : cases) {
        // Because at stops at 35, at least one b follows the character, which shows that nothing
        // after it is lost or doubled. Characters of two units, such as CR LF and the emoji, start
        // at each of the 36 offsets and so also get split between neighbouring blocks.
        for (int at = 0; at < 36; ++at) {
            const QString before(at, u'a');
            const QString after(36 - at, u'b');
            data.questionStore.at(1).FZ1 = before + character + after;
            // The leading 0 moves the character one place further than in the question line.
            data.questionStore.at(1).Antwort[2] = u'0' + before + character + after;
            const QByteArray written = writeQuestions(data);
            const QByteArray bytesBefore(at, 'a');
            const QByteArray bytesAfter(36 - at, 'b');
            EXPECT_TRUE(written.contains("\r\nFZ1=" + bytesBefore + line + bytesAfter + "\r\n"))
                << at << " " << line.toHex().constData();
            EXPECT_TRUE(
                written.contains("\r\nAntwort_2=0" + bytesBefore + answer + bytesAfter + "\r\n"))
                << at << " " << answer.toHex().constData();
        }
    }
}

// "Ã¤" in Windows-1252 is the UTF-8 of "ä": written so, the file would read back as other text.
TEST_F(Writer, TextWhoseBytesWouldReadAsUtf8IsWrittenInUtf8WithItsMark) {
    // "Ã¤" is C3 A4 in Windows-1252, a valid UTF-8 sequence. The other texts are replaced by plain
    // ASCII ones, because a single byte such as the F6 of "Brötchen" is not valid UTF-8 and would
    // keep the file in Windows-1252.
    data.topic = QStringLiteral("Ã¤rger");
    data.author = QStringLiteral("Herr O");
    data.questionCount = 1;
    Frage& question = data.questionStore.at(1);
    question.FZ1 = QStringLiteral("Was kostet");
    question.FZ2 = QStringLiteral("ein Brot?");
    question.Antwort[1] = QStringLiteral("1drei");
    question.Antwort[2] = QStringLiteral("0vier");
    question.Antwort[3] = QStringLiteral("0Ã¼\tber");
    question.Antwort[4] = QStringLiteral("0zwei");
    const QByteArray bytes = writeQuestions(data);
    // Each of the two characters now takes two bytes: Ã is C3 83 and ¤ is C2 A4.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF[Thema]\r\nThema=\xC3\x83\xC2\xA4rger\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nAntwort_3=0\xC3\x83\xC2\xBC\tber\r\n"));
    EXPECT_EQ(data.questionFileEncoding, platform::TextEncoding::utf8WithByteOrderMark);

    platform::LineReader reader(bytes);
    QuestionData loaded;
    RecordingLoadView view;
    readQuestions(loaded, reader, view);
    EXPECT_EQ(loaded.topic, QStringLiteral("Ã¤rger"));
    // The lookalike survives the round trip, and the TAB comes back as a line break.
    EXPECT_EQ(loaded.questionStore.at(1).Antwort[3], QStringLiteral("0Ã¼\r\nber"));
}

// The encoding is decided from the texts before writing: Windows-1252 stays exactly when its
// bytes would not read back as UTF-8.
TEST(WriterEncoding, SwitchesToUtf8OnlyWhenTheCodePageBytesWouldReadAsUtf8) {
    struct Case {
        const char* name;
        QString topic;
        QString lastAnswer;
        bool utf8;
    };
    // The whole file decides, not one field: the D6 of "Öl" is invalid as UTF-8, so "Ã¤rger"
    // beside it needs no switch. A final "Ã" is C3 followed by CR, an incomplete sequence. Ł and ł
    // are written as "?", which is plain ASCII.
    const Case cases[] = {
        {"plain", QStringLiteral("Tiere"), QStringLiteral("0Kuh"), false},
        {"umlauts", QStringLiteral("Küche"), QStringLiteral("0Öl"), false},
        {"lookalike in the last answer", QStringLiteral("Tiere"), QStringLiteral("0Ã¤"), true},
        {"lookalike beside an umlaut", QStringLiteral("Ã¤rger"), QStringLiteral("0Öl"), false},
        {"lookalike cut by the line end", QStringLiteral("Tiere"), QStringLiteral("0Ã"), false},
        {"only what becomes ?", QStringLiteral("Łeba"), QStringLiteral("0ł"), false},
    };
    for (const Case& c : cases) {
        QuestionData data;
        data.topic = c.topic;
        data.questionCount = 2;
        data.questionStore.at(1) = sampleQuestion();
        // The ö and the € of the sample would be invalid UTF-8 in every case and hide the effect
        // of the topic and the last answer.
        data.questionStore.at(1).FZ2 = QStringLiteral("ein Brot?");
        data.questionStore.at(1).Antwort[1] = QStringLiteral("130");
        data.questionStore.at(2) = blankQuestion();
        data.questionStore.at(2).Antwort[4] = c.lastAnswer;
        const QByteArray bytes = writeQuestions(data);
        EXPECT_EQ(platform::isUtf8(data.questionFileEncoding), c.utf8) << c.name;
        // What was written reads back in the encoding it was written in.
        const platform::TextEncoding read = platform::detectTextEncoding(bytes);
        EXPECT_EQ(read, data.questionFileEncoding) << c.name;
    }
}

TEST_F(Writer, LeavesEveryTabOfTheAnswersAsALineBreak) {
    // Called only for its effect on the store. In the file a typed TAB looks the same as a
    // converted line break, so afterwards both are line breaks in the store too.
    writeQuestions(data);
    Frage expected = sampleQuestion();
    expected.Antwort[3] = QStringLiteral("0mit\r\nTAB");
    EXPECT_EQ(data.questionStore.at(1), expected);
    EXPECT_EQ(data.questionStore.at(2), blankQuestion());
}

TEST_F(Writer, WithoutQuestionsWritesTheHeaderOnly) {
    // The count alone decides what is written; the two filled entries are still in the store.
    data.questionCount = 0;
    EXPECT_EQ(writeQuestions(data),
              fileOf({"[Thema]", "Thema=K\374che", "Fragen=0", "Autor=Herr \xd6", ""}));
}

TEST_F(Writer, ReadsBackAsTheSameStoreButTrailingLineBreaksAndNr) {
    platform::LineReader reader(writeQuestions(data));
    QuestionData loaded;
    RecordingLoadView view;
    readQuestions(loaded, reader, view);
    // The outcome holds the view calls other than caption, topic and author, so this also shows
    // that no question was reported as faulty.
    EXPECT_EQ(view.outcome(), "finish:1");
    EXPECT_EQ(loaded.topic, data.topic);
    EXPECT_EQ(loaded.author, data.author);
    EXPECT_EQ(loaded.questionCount, 2);

    // Copied after the writing, so the TAB of Antwort[3] is already a line break here, just as the
    // reader returns it. Nr becomes the position, and the line break at the end of Antwort[4] is
    // lost in reading.
    Frage first = data.questionStore.at(1);
    first.Nr = 1;
    first.Antwort[4] = QStringLiteral("0");
    EXPECT_EQ(loaded.questionStore.at(1), first);
    Frage second = blankQuestion();
    second.Nr = 2;
    second.Used = true;
    // A blank answer is its 1 or 0 and a CR LF; the reader drops those last two characters.
    for (QString& answer : second.Antwort) answer.chop(2);
    EXPECT_EQ(loaded.questionStore.at(2), second);
}

// The marker makes an unreadable file differ from an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_F(Writer, SavesToTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("quiz.txt"));
    saveQuestionFile(data, path);
    EXPECT_EQ(readFile(path), fixtureFile());
}

// A failed save on a full disk must leave the old file byte for byte.
TEST_F(Writer, FailedSaveKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString mountPoint = folder.filePath(QStringLiteral("klein"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray mount =
        "mount -t tmpfs -o size=64k tmpfs '" + QFile::encodeName(mountPoint) + "' 2>/dev/null";
    // Mounting needs rights that an ordinary user often lacks, so the test is skipped rather than
    // failed.
    if (std::system(mount.constData()) != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    // Declared after folder and therefore destroyed before it: the mount has to be gone before the
    // temporary directory can be removed. It also runs when the test ends early.
    struct Unmount {
        QByteArray command;
        ~Unmount() { EXPECT_EQ(std::system(command.constData()), 0); }
    } unmount{"umount '" + QFile::encodeName(mountPoint) + "'"};
    const QString path = mountPoint + QStringLiteral("/quiz.txt");
    saveQuestionFile(data, path);
    const QByteArray old = readFile(path);

    // A sample section takes about 140 bytes, so 1000 questions need roughly 140,000 bytes, more
    // than twice the 64k of the mount.
    data.questionCount = 1000;
    for (int position = 3; position <= 1000; ++position) {
        data.questionStore.at(position) = sampleQuestion();
    }
    try {
        saveQuestionFile(data, path);
        ADD_FAILURE() << "no error thrown";
    } catch (const platform::InputOutputError& error) {
        EXPECT_TRUE(error.text().startsWith(u"I/O-Fehler ")) << error.text().toStdString();
    }
    EXPECT_EQ(readFile(path), old);
    // Hidden files are listed too, so a partly written temporary file left behind would be
    // noticed.
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("quiz.txt")});
}

}  // namespace
