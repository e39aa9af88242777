// A loaded section is decoded when its record is first reached; what the store and the work
// question hold must be what decoding every section while loading gave.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "eager_reference_reader.h"
#include "recording_load_view.h"

namespace {

using question_test::EagerReferenceReader;
using question_test::fileOf;
using question_test::headerOf;
using question_test::RecordingLoadView;
using question_test::sectionOf;

// Loads the same bytes once through the eager reference reader and once through the lazy one, then
// compares the calls made to the view, the error text, the work question, the counts and every
// record. LoadCase describes one such run and feeds the parameterised suite, while the fuzz corpus
// goes through the same comparison. Statuses are compared before records, because reaching a
// record decodes it. The LazyStore tests at the end work on the store itself: what a copy shares
// with its original, what a fill discards and what a change of every record does to records in
// different states.
struct LoadCase {
    const char* name;
    QByteArray bytes;
    QByteArray loadedBefore;  // a file read first, without blanking the store in between
    bool blankFirst = true;
};

// The usual case: the store is blanked first and no earlier file is read. Cases that need a file
// loaded before, or a store never blanked, spell out LoadCase themselves.
LoadCase fresh(const char* name, QByteArray bytes) {
    return {name, std::move(bytes), QByteArray(), true};
}

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// case would be shown as a dump of the struct's bytes.
void PrintTo(const LoadCase& loadCase, std::ostream* out) {
    *out << loadCase.name;
}

// What a load shows to the outside. An empty error means that no platform::Error was thrown, so a
// load that breaks off differs from a complete one here as well as in the data.
struct Outcome {
    std::string calls;
    QString error;
};

// LazyThenCopied: the store is then a copy of a copy of the loaded one, whose originals are
// gone, as the designer's undo history keeps and puts back the store.
enum class Reading { Eager, Lazy, LazyThenCopied };

// Reads the bytes into data as it stands, blanking nothing. An error ends the reading but not this
// function, so whatever a broken load left behind is still compared.
Outcome load(QuestionData& data, const QByteArray& bytes, Reading reading) {
    RecordingLoadView view;
    Outcome outcome;
    // A copy of its own, as a file read is, so that the store can come to hold it alone.
    std::optional<platform::LineReader> reader(std::in_place,
                                               QByteArray(bytes.constData(), bytes.size()));
    try {
        if (reading == Reading::Eager) {
            EagerReferenceReader(data, *reader, view).read();
        } else {
            readQuestions(data, *reader, view);
        }
    } catch (const platform::Error& error) {
        outcome.error = error.text();
    }
    // The reader must be gone before the store is copied or looked at; until then it holds the
    // bytes too, and the store could not be their only holder.
    reader.reset();
    if (reading == Reading::LazyThenCopied) {
        // The fill overwrites the loaded records while the copy lives on, so what the assignment
        // brings back can come only from the copy. The copy itself then goes at the end of the
        // block.
        const QuestionTable copy = data.questionStore;
        data.questionStore.fill(startQuestion());
        data.questionStore = copy;
    }
    outcome.calls = view.all();
    return outcome;
}

// A work question unlike anything a file holds, so a section that breaks off shows what
// it left of it.
Frage workQuestionBefore() {
    // Starts from the start question, so the fields not set here also have known content. The
    // values differ from those in the files, which tells a field that a load left alone from one
    // that it wrote.
    Frage question = startQuestion();
    question.FZ1 = QStringLiteral("vorher 1");
    question.FZ3 = QStringLiteral("vorher 3");
    question.Antwort[4] = QStringLiteral("0vorher");
    question.Nr = 42;
    question.Min = 7;
    return question;
}

// The order matters: blank the store, set the work question, read the earlier file if there is
// one, then the file under test. The work question is not set again between the two loads, so the
// second one meets what the first left in it. Only the second outcome is returned.
Outcome load(QuestionData& data, const LoadCase& loadCase, Reading reading) {
    if (loadCase.blankFirst) data.resetStoreToBlank();
    data.workQuestion = workQuestionBefore();
    if (!loadCase.loadedBefore.isEmpty()) load(data, loadCase.loadedBefore, reading);
    return load(data, loadCase.bytes, reading);
}

// The reference is read eagerly whichever reading is under test. An ASSERT that fails leaves only
// this function, at the first wrong position, so a caller that loops over files still goes on to
// the next one.
void expectLazyLoadEqualsEagerRead(const LoadCase& loadCase, Reading reading) {
    QuestionData lazy;
    QuestionData eager;
    const Outcome lazyOutcome = load(lazy, loadCase, reading);
    const Outcome eagerOutcome = load(eager, loadCase, Reading::Eager);

    EXPECT_EQ(lazyOutcome.calls, eagerOutcome.calls);
    EXPECT_EQ(lazyOutcome.error, eagerOutcome.error);
    EXPECT_EQ(lazy.workQuestion, eager.workQuestion);
    EXPECT_EQ(lazy.questionCount, eager.questionCount);
    EXPECT_EQ(lazy.remainingCount, eager.remainingCount);
    EXPECT_EQ(lazy.topic, eager.topic);
    EXPECT_EQ(lazy.author, eager.author);
    const QuestionTable& store = lazy.questionStore;
    // This pass has to come before the one below: at() decodes a pending section, and afterwards
    // the status would be that of a finished record and no longer the one kept for the pending
    // section.
    for (int position = 1; position <= QuestionTable::kSize; ++position) {
        ASSERT_EQ(store.statusAt(position), statusOf(eager.questionStore.at(position)))
            << "position " << position << ", before it was reached";
    }
    // Here each record is reached for the first time through the const store, so decoding has to
    // work through const access as well.
    for (int position = 1; position <= QuestionTable::kSize; ++position) {
        ASSERT_EQ(store.at(position), eager.questionStore.at(position)) << "position " << position;
    }
}

class LazyLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(LazyLoad, EqualsTheEagerReadOnceEveryRecordIsReached) {
    expectLazyLoadEqualsEagerRead(GetParam(), Reading::Lazy);
}

TEST_P(LazyLoad, EqualsTheEagerReadInACopyOfTheStore) {
    expectLazyLoadEqualsEagerRead(GetParam(), Reading::LazyThenCopied);
}

// What the fuzzer kept of the main reader's odd inputs.
TEST(LazyLoad, EqualsTheEagerReadOnTheFuzzCorpus) {
    const QDir corpus(QStringLiteral(KWISLARO_SOURCE_DIR "/fuzz/corpus/question_file"));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // Without this check a missing or empty corpus folder would let the test pass with nothing
    // compared.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // The comparison reports only positions and values; the trace adds the corpus file they
        // belong to.
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = file.readAll();
        expectLazyLoadEqualsEagerRead(fresh("corpus", bytes), Reading::Lazy);
        expectLazyLoadEqualsEagerRead(fresh("corpus", bytes), Reading::LazyThenCopied);
    }
}

// Callers pass nine lines, as many as FZ1 to FZ3, Min, Max and the four answers take. A section
// with fewer keys is padded with empty strings to keep that length.
QByteArray sectionOfLines(int number, std::initializer_list<QByteArray> keyLines) {
    QByteArray bytes = "[" + QByteArray::number(number) + "]\r\n";
    return bytes + fileOf(keyLines) + "\r\n";
}

// Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1: 0x80 is the euro sign, for
// instance. 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character there, so both readers must agree on
// them too.
QByteArray highControlSection(int number) {
    return sectionOfLines(
        number,
        {QByteArray("FZ1=\x80 Preis \x8A\x8C\x8E \x9A\x9C\x9E\x9F und \x81\x8D\x8F\x90\x9D ") +
             "\xE4\xF6\xFC\xDF",
         "FZ2=\x84Zitat\x93 \x96 \x97 \x85", "FZ3=", "Min=500", "Max=16000",
         "Antwort_1=1\x80\x80\x80\x80\x80\x80\x80\x80\x89", "Antwort_2=0\x91x\x92\ty\x95",
         "Antwort_3=0\xA0\xFF\x7F", "Antwort_4=0"});
}

// Multi-byte characters make a cut by bytes differ from a cut by characters: 130 times ü is 260
// bytes, of which the first 120 characters take 240. The emoji in FZ2 needs two UTF-16 units.
QByteArray utf8File() {
    QByteArray longLine;
    for (int i = 0; i < 130; ++i) longLine += "\xC3\xBC";  // ü, cut at 120 characters
    QByteArray longAnswer = "1";
    for (int i = 0; i < 300; ++i) longAnswer += "\xE2\x82\xAC";  // €, cut at 254 characters
    // The leading three bytes are the UTF-8 byte order mark. Some literals are split before an "e"
    // or "a" because a hex escape takes in every hex digit that follows it: "\x9Fe" would be one
    // escape.
    return "\xEF\xBB\xBF" +
           fileOf({"[Thema]", QByteArray("Thema=Gr\xC3\xBC\xC3\x9F") + "e", "Fragen=2",
                   "Autor=M\xC3\xBCller", ""}) +
           sectionOfLines(1, {"FZ1=" + longLine, "FZ2=  \xF0\x9F\x98\x80 zwei ", "FZ3=", "Min=100",
                              "Max=500", "Antwort_1=" + longAnswer, "Antwort_2=0\xC3\xA4\t\xC4\x99",
                              "Antwort_3=0x", "Antwort_4=0y"}) +
           sectionOf(2, QByteArray("Zwei \xE2\x80\x9E") + "a\xE2\x80\x9C");
}

// Places blanks and tabs around the cuts. In FZ3 the 119 d's and one blank fill 120 characters, so
// the cut falls between the two blanks. In Antwort_2 the marker and 252 z's make 253, so the tab
// is character 254 and the w lies beyond it.
QByteArray overlongSection(int number) {
    const QByteArray firstLine =
        QByteArray(5, ' ') + QByteArray(190, 'a') + "    " + QByteArray(100, 'b');
    return sectionOfLines(
        number, {"FZ1=" + firstLine, "FZ2=" + QByteArray(125, 'c') + " ",
                 "FZ3=" + QByteArray(119, 'd') + "  e", "Min=000000000000000000001000",
                 "Max=  1000", "Antwort_1=1" + QByteArray(300, 'y'),
                 "Antwort_2=0" + QByteArray(252, 'z') + "\tw", "Antwort_3=0ok", "Antwort_4=0ok"});
}

// Builds a section that is well formed except for one line. replacedLine counts from 0 in the list
// below and must be less than 9.
QByteArray faultySection(int number, const QByteArray& faultyLine, int replacedLine) {
    QList<QByteArray> lines = {
        "FZ1=neu",      "FZ2=zwei",     "FZ3=",         "Min=100",     "Max=1000",
        "Antwort_1=1a", "Antwort_2=0b", "Antwort_3=0c", "Antwort_4=0d"};
    lines[replacedLine] = faultyLine;
    QByteArray bytes = "[" + QByteArray::number(number) + "]\r\n";
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes + "\r\n";
}

// Indexes into the lines of faultySection: 0 to 2 are FZ1 to FZ3, 3 and 4 are Min and Max, 5 to 8
// the answers.
constexpr int kMinLine = 3;
constexpr int kMaxLine = 4;
constexpr int kThirdAnswerLine = 7;

// Loaded first in the second-load cases; its "alt" texts show which records still hold content of
// the earlier file.
const QByteArray kThreeOld =
    headerOf(3) + sectionOf(1, "alt 1") + sectionOf(2, "alt 2") + sectionOf(3, "alt 3");

// Both LazyLoad tests run on each case. Faults come once in the first section and once after a
// good one, since a load that breaks off later has already stored something. "1O0" holds the
// letter O. The second-load files carry only section 2, so records 1 and 3 show what becomes of
// the earlier file. The last argument turns the case name into the test name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, LazyLoad,
    testing::Values(
        fresh("WritersLayout",
              headerOf(3) + sectionOf(1) + sectionOf(2, "Zwei", "1000000") + sectionOf(3)),
        fresh("DuplicateNumbersAndKeys",
              headerOf(4) + sectionOf(2, "erst") + sectionOf(2, "dann") +
                  sectionOfLines(3, {"FZ1=a", "FZ1=b", "Min=100", "Min=200", "Antwort_1=1x",
                                     "Antwort_1=0y", "", "", ""}) +
                  sectionOf(4)),
        fresh("AbsentKeysTakeTheBlanksTexts",
              headerOf(3) +
                  sectionOfLines(1, {"FZ1=nur", "Antwort_2=0b", "x", "Min=abc", "Max=", "", "",
                                     "kein Schl\xFCssel", ""}) +
                  sectionOfLines(2, {"", "", "", "", "", "", "", "", ""}) + sectionOf(3)),
        fresh("Windows1252HighControlBytes",
              headerOf(2) + highControlSection(1) + highControlSection(2)),
        fresh("Utf8", utf8File()),
        fresh("TabsInAnswers",
              headerOf(1) +
                  sectionOfLines(1, {"FZ1=\tf\tz", "Antwort_1=\t1a\tb\t\tc\t", "Antwort_2=0\t",
                                     "Antwort_3=0x\t\t", "Antwort_4=\t \t0", "", "", "", ""})),
        fresh("OverlongLines", headerOf(2) + overlongSection(1) + overlongSection(2)),
        fresh("MarkerMissingInTheFirstSection",
              headerOf(2) + faultySection(1, "Antwort_3=2c", kThirdAnswerLine) + sectionOf(2)),
        fresh("MarkerMissingLater",
              headerOf(3) + sectionOf(1) + faultySection(2, "Antwort_3=", kThirdAnswerLine)),
        fresh("MinNoIntegerInTheFirstSection",
              headerOf(2) + faultySection(1, "Min=1O0", kMinLine) + sectionOf(2)),
        fresh("MaxNoIntegerLater",
              headerOf(3) + sectionOf(1) + faultySection(2, "Max=5x0", kMaxLine)),
        fresh("SectionNumberNoInteger", headerOf(3) + sectionOf(1) + "[x0]\r\n" + sectionOf(3)),
        fresh("NoFurtherSection", headerOf(3) + sectionOf(1) + "kein Abschnitt\r\n"),
        fresh("NoSectionAtAll", headerOf(2) + "nichts\r\n"),
        fresh("NumberAboveTheStore", headerOf(3) + sectionOf(1) + sectionOf(10001)),
        fresh("NumberZeroFirst", headerOf(3) + sectionOf(0) + sectionOf(1)),
        fresh("CountTheStoreCannotHold", headerOf(10001) + sectionOf(1)),
        LoadCase{"SecondLoadOverTheFirst", headerOf(2) + sectionOf(2, "neu 2"), kThreeOld, true},
        LoadCase{"SecondLoadBreaksOff", headerOf(2) + faultySection(2, "Min=x0", kMinLine),
                 kThreeOld, true},
        LoadCase{"StoreNeverBlanked", headerOf(2) + sectionOf(2), QByteArray(), false}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The designer's undo keeps a copy of the store and compares it with the store after every
// command; callers keep references to records.
TEST(LazyStore, RecordsStayPutAndACopySharesTheUndecodedSections) {
    QuestionData data;
    data.resetStoreToBlank();
    const Frage* second = &data.questionStore.at(2);
    // The load reaches the last section for the work question.
    load(data, headerOf(4) + sectionOf(1) + sectionOf(2, "zwei") + sectionOf(3) + sectionOf(4),
         Reading::Lazy);
    data.questionStore.at(1);  // reached before the copy

    // Records 1 and 5 are touched before the assignment, so it meets records that already exist:
    // it must replace their content, the stray text in 5 included, without moving them.
    QuestionTable kept;  // as the undo history keeps the store
    const Frage* keptFirst = &kept.at(1);
    kept.at(5).FZ1 = QStringLiteral("nur in der Kopie");
    kept = data.questionStore;
    EXPECT_EQ(&kept.at(1), keptFirst);
    EXPECT_EQ(kept.at(5), blankQuestion());
    EXPECT_FALSE(kept.sharesPendingWith(data.questionStore, 1));
    EXPECT_TRUE(kept.sharesPendingWith(data.questionStore, 2));
    EXPECT_FALSE(kept.sharesPendingWith(data.questionStore, 5));  // no section of the file

    // Reaching or changing a record in one leaves the other's section pending, and its own.
    data.questionStore.at(2).FZ1 = QStringLiteral("geändert");
    EXPECT_FALSE(kept.sharesPendingWith(data.questionStore, 2));
    EXPECT_TRUE(kept.sharesPendingWith(data.questionStore, 3));
    // The status is available without decoding, so the copy's section 2 is still pending here; the
    // next line is what decodes it.
    EXPECT_EQ(kept.statusAt(2).Nr, 2);
    EXPECT_EQ(kept.at(2).FZ1, u"zwei");
    EXPECT_EQ(&data.questionStore.at(2), second);
    EXPECT_EQ(second->FZ1, u"geändert");

    // The copy outlives the load: a new file in the store leaves it with the old texts.
    load(data, headerOf(3) + sectionOf(3, "neu"), Reading::Lazy);
    EXPECT_FALSE(kept.sharesPendingWith(data.questionStore, 3));
    EXPECT_EQ(data.questionStore.at(3).FZ1, u"neu");
    EXPECT_EQ(kept.at(3).FZ1, u"Frage");
}

// If the fill left the sections pending, the first access to record 1 would decode the file's text
// over the filled content. Both the status and the record are checked, the second record through
// const access.
TEST(LazyStore, AFillDropsWhatALoadLeftUndecoded) {
    QuestionData data;
    data.resetStoreToBlank();
    load(data, headerOf(2) + sectionOf(1) + sectionOf(2), Reading::Lazy);
    data.questionStore.fill(startQuestion());
    EXPECT_EQ(data.questionStore.statusAt(1), statusOf(startQuestion()));
    EXPECT_EQ(data.questionStore.at(1), startQuestion());
    EXPECT_EQ(std::as_const(data.questionStore).at(2), startQuestion());
}

// Changing every record at once must leave what changing each in turn leaves: records built,
// records still pending from a load, and records that hold the fill's content alike.
TEST(LazyStore, ChangingEveryRecordEqualsChangingEachInTurn) {
    // Touches a text and a number that belongs to the status, so a change missing from either
    // shows up.
    const auto change = [](Frage& question) {
        question.FZ2 += QStringLiteral("!");
        ++question.Max;
    };
    QuestionData atOnce;
    QuestionData inTurn;
    for (QuestionData* data : {&atOnce, &inTurn}) {
        data->resetStoreToBlank();
        load(*data, headerOf(3) + sectionOf(1) + sectionOf(3, "drei"), Reading::Lazy);
        data->questionStore.at(1).FZ1 = QStringLiteral("schon gebaut");
    }
    atOnce.questionStore.changeEveryRecord(change);
    for (int position = 1; position <= QuestionTable::kSize; ++position) {
        change(inTurn.questionStore.at(position));
    }
    // Record 1 was built and edited, 2 and 4 have no section in the file, 3 has one, and kSize is
    // the last place, which a loop ending too early would miss. The status is read first because
    // at() may build the record.
    for (const int position : {1, 2, 3, 4, QuestionTable::kSize}) {
        EXPECT_EQ(atOnce.questionStore.statusAt(position), inTurn.questionStore.statusAt(position))
            << position;
        EXPECT_EQ(atOnce.questionStore.at(position), inTurn.questionStore.at(position)) << position;
    }
}

}  // namespace
