/*
 * Feeds question files built in memory to checkQuestionFile and compares the report with what the
 * file should yield. Most tests start from the lines of a clean file, change a few, join them into
 * bytes and look for the finding at the expected line. The table-driven part also runs the game's
 * own reader over the same bytes, so the checker's claim that the game stops cannot drift from
 * what the reader does. Separate tests cover the clean file, a question switched off by its Min,
 * the count of full games and UTF-8 text.
 */
#include "questions/check/question_file_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "../recording_load_view.h"
#include "check_fixture.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/check/report_text.h"
#include "questions/ladder_amounts.h"
#include "questions/question_file_reader.h"

namespace {

using namespace check_test;
using questions::check::checkQuestionFile;
using questions::check::CheckReport;
using questions::check::Finding;
using questions::check::Severity;

// One-letter names keep the rows of the table short. An error need not stop the load: a question
// without a right answer is one, too.
constexpr Severity E = Severity::error;
constexpr Severity W = Severity::warning;

std::string listed(const CheckReport& report) {
    std::string text;
    for (const Finding& finding : report.findings) {
        text += questions::check::findingLine(finding).toStdString() + "\n";
    }
    return text;
}

// Whether the game's own reader stops this file with a message.
bool gameStops(const QByteArray& bytes) {
    QuestionData data;
    question_test::RecordingLoadView view;
    platform::LineReader reader(bytes);
    // A stop can show in two ways, as a thrown platform::Error or as an error told to the view.
    // Both count; looking at one alone would make the comparison with gameReportsError wrong for
    // the other.
    try {
        readQuestions(data, reader, view);
    } catch (const platform::Error&) {
        return true;
    }
    return view.outcome().find("error:") != std::string::npos;
}

TEST(QuestionFileCheck, CleanFileHasNoFindingsAndLastsOneGame) {
    const CheckReport report = checkQuestionFile(joined(cleanLines()));
    EXPECT_TRUE(report.findings.isEmpty()) << listed(report);
    EXPECT_FALSE(report.gameReportsError);
    // Each of the fifteen questions fits all fifteen levels, but a game uses up one question per
    // level, so together they last for one game, not fifteen.
    EXPECT_EQ(report.fullGames, 1);
    EXPECT_EQ(report.playableQuestions, 15);
    ASSERT_EQ(report.ladder.size(), 15);
    EXPECT_EQ(report.ladder.front().amount, 0);
    EXPECT_EQ(report.ladder.back().amount, 500000);
    for (const auto& level : report.ladder) EXPECT_EQ(level.questions, 15);
}

// One row of the table: a damaged file and a finding it must produce. Further findings in the same
// report are allowed, since the test only searches for this one.
struct FindingCase {
    const char* name;
    std::function<QByteArray()> file;
    // Counted from 1 in the damaged file, so an edit that removes or inserts lines shifts it. 0
    // stands for a finding that belongs to no line, such as a missing header.
    int line;
    Severity severity;
    const char* text;  // a part of the finding's sentence
};

// Hands the lines of a clean file with count questions to edit and joins the result. The edit runs
// before this returns, so callers may pass lambdas that capture by reference.
QByteArray edited(const std::function<void(QList<QByteArray>&)>& edit, int count = 15) {
    QList<QByteArray> lines = cleanLines(count);
    edit(lines);
    return joined(lines);
}

// Gives back a function that replaces whole lines by their number in the clean file. The changes
// are captured by copy because the parameter is gone by the time a test calls the function.
auto setLines(QList<std::pair<int, QByteArray>> changes) {
    return [changes] {
        return edited([&](auto& lines) {
            for (const auto& [number, text] : changes) lineAt(lines, number) = text;
        });
    };
}
auto setLine(int number, const QByteArray& text) {
    return setLines({{number, text}});
}

class Findings : public testing::TestWithParam<FindingCase> {};

TEST_P(Findings, NamesTheLineAndAgreesWithTheGame) {
    const QByteArray bytes = GetParam().file();
    const CheckReport report = checkQuestionFile(bytes);
    const auto found =
        std::find_if(report.findings.begin(), report.findings.end(), [&](const Finding& f) {
            // All three must hold for the same finding; the right sentence at a wrong line does
            // not count.
            return f.line == GetParam().line && f.severity == GetParam().severity &&
                   f.text.contains(QString::fromUtf8(GetParam().text));
        });
    EXPECT_NE(found, report.findings.end()) << listed(report);
    // Checked for rows with mere warnings as well: a file the game loads must not be reported as
    // one that stops it.
    EXPECT_EQ(report.gameReportsError, gameStops(bytes)) << listed(report);
}

const QByteArray kLong(130, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, Findings,
    testing::Values(
        // What stops the game's load, at the line where it stops.
        FindingCase{"marker", setLine(keyLine(5, kAnswer2), "Antwort_2=2Lyon"),
                    keyLine(5, kAnswer2), E,
                    "Die Antwort beginnt mit „2“; erlaubt sind 0 (falsch) und 1 (richtig)."},
        FindingCase{"empty_answer", setLine(keyLine(2, kAnswer3), "Antwort_3="),
                    keyLine(2, kAnswer3), E, "Die Antwort 3 ist leer"},
        FindingCase{"amount_no_integer", setLine(keyLine(3, kMin), "Min=1O0"), keyLine(3, kMin), E,
                    "„Min=“ muss ein Betrag stehen; „1O0“ ist keine ganze Zahl"},
        FindingCase{"count_no_integer", setLine(3, "Fragen=zehn"), 3, E, "„zehn“ ist keine"},
        FindingCase{"count_too_large", setLine(3, "Fragen=20000"), 3, E,
                    "erlaubt sind 0 bis 10000"},
        FindingCase{"section_no_integer", setLine(sectionLine(4), "[4a]"), sectionLine(4), E,
                    "keine ganze Zahl als Nummer"},
        FindingCase{"section_outside_store", setLine(sectionLine(4), "[0]"), sectionLine(4), E,
                    "außerhalb von 1 bis 10000"},
        FindingCase{
            "missing_key",
            [] { return edited([](auto& lines) { lines.removeAt(keyLine(3, kMax) - 1); }); },
            sectionLine(3), E, "In Frage 3 fehlt die Zeile „Max=“."},
        FindingCase{
            "too_few_lines",
            [] { return edited([](auto& lines) { lines.remove(keyLine(3, kFZ2) - 1, 2); }); },
            sectionLine(4) - 2, E, "Frage 3 hat zu wenige Zeilen"},
        FindingCase{"no_header", [] { return edited([](auto& lines) { lines.removeFirst(); }); }, 0,
                    E, "keine Zeile „[Thema]“"},
        FindingCase{"header_too_far_right", setLine(1, "      [Thema]"), 1, E, "zu weit rechts"},
        FindingCase{"no_count_line", [] { return edited([](auto& lines) { lines.removeAt(2); }); },
                    sectionLine(15) + 9, E, "keine Zeile „Fragen=“"},
        FindingCase{"unix_line_ends", [] { return joined(cleanLines(), "\n"); }, 1, E,
                    "nur mit LF"},
        FindingCase{"end_without_section", setLine(3, "Fragen=16"), sectionLine(16) - 1, E,
                    "Das Spiel meldet „Fehler in Frage 15“."},
        // What loads but plays wrong.
        FindingCase{"lone_line_feed", setLine(keyLine(2, kFZ1), "FZ1=a\nFZ2="), keyLine(2, kFZ1), W,
                    "LF ohne CR"},
        FindingCase{"nul_byte", setLine(keyLine(2, kFZ2), QByteArray("FZ2=a\0b\0", 8)),
                    keyLine(2, kFZ2), W, "enthält 2 NUL-Zeichen (Byte 0), das erste in dieser"},
        FindingCase{"no_right_answer", setLine(keyLine(6, kAnswer1), "Antwort_1=0Paris"),
                    sectionLine(6), E, "keine richtige Antwort"},
        FindingCase{"two_right_answers", setLine(keyLine(6, kAnswer2), "Antwort_2=1Lyon"),
                    sectionLine(6), E, "2 richtige Antworten (1, 2)"},
        FindingCase{"min_above_max",
                    setLines({{keyLine(7, kMin), "Min=1000"}, {keyLine(7, kMax), "Max=500"}}),
                    keyLine(7, kMin), E, "Min (1000) ist größer als Max (500)"},
        FindingCase{"min_off_ladder", setLine(keyLine(7, kMin), "Min=150"), keyLine(7, kMin), W,
                    "Min 150 ist kein Betrag der Gewinnleiter"},
        FindingCase{"max_not_amount", setLine(keyLine(7, kMax), "Max=4500"), keyLine(7, kMax), W,
                    "Max 4500 ist kein Betrag"},
        FindingCase{"min_without_zero", setLine(keyLine(8, kMin), "Min=5"), keyLine(8, kMin), W,
                    "liest „Min=5“ als Min=1000000 und stellt die Frage nie"},
        FindingCase{"max_without_zero", setLine(keyLine(8, kMax), "Max=XYZ"), keyLine(8, kMax), W,
                    "liest „Max=XYZ“ als Max=0: einen Betrag liest es nur aus einer Zeile mit "
                    "einer 0. Bitte einen Betrag der Gewinnleiter in Ziffern eintragen, z. B. "
                    "„Max=500“."},
        FindingCase{
            "min_never_reached",
            setLines({{keyLine(8, kMin), "Min=2000000"}, {keyLine(8, kMax), "Max=2000000"}}),
            keyLine(8, kMin), W, "Min 2000000 wird im Spiel nie erreicht"},
        FindingCase{"empty_question", setLine(keyLine(9, kFZ1), "FZ1="), keyLine(9, kFZ1), W,
                    "Frage 9 hat keinen Fragetext."},
        FindingCase{"question_line_cut", setLine(keyLine(9, kFZ2), "FZ2=" + kLong),
                    keyLine(9, kFZ2), W, "130 Zeichen; das Spiel nimmt nur die ersten 120"},
        // In UTF-8 a character beyond the first 65536 takes two of the 120.
        FindingCase{"question_line_cut_utf8",
                    setLine(keyLine(9, kFZ2), "FZ2=" + QByteArray("\xF0\x9F\x98\x80").repeated(65)),
                    keyLine(9, kFZ2), W, "130 Zeichen; das Spiel nimmt nur die ersten 120"},
        FindingCase{"caption_cut",
                    [] {
                        // Each line has 100 characters and stays below its own limit of 120, so
                        // only the limit for the three together can bring the finding.
                        return edited([](auto& lines) {
                            for (KeyOffset key : {kFZ1, kFZ2, kFZ3}) {
                                lineAt(lines, keyLine(9, key)) =
                                    "FZ" + QByteArray::number(key) + "=" + QByteArray(100, 'y');
                            }
                        });
                    },
                    keyLine(9, kFZ3), W, "zusammen zu lang"},
        FindingCase{"answer_shown_cut",
                    setLine(keyLine(10, kAnswer4), "Antwort_4=0" + QByteArray(230, 'z')),
                    keyLine(10, kAnswer4), W, "230 Zeichen; das Spiel zeigt nur die ersten 200"},
        FindingCase{"answer_read_cut",
                    setLine(keyLine(10, kAnswer4), "Antwort_4=0" + QByteArray(300, 'z')),
                    keyLine(10, kAnswer4), W, "das Spiel nimmt nur die ersten 254"},
        FindingCase{"answer_four_lines", setLine(keyLine(10, kAnswer1), "Antwort_1=1a\tb\tc\td"),
                    keyLine(10, kAnswer1), W, "4 Zeilen; das Spiel zeigt höchstens 3"},
        FindingCase{"same_question", setLine(keyLine(12, kFZ1), "FZ1=wie  heißt Stadt 11?"),
                    sectionLine(12), W, "dieselbe Frage wie Frage 11 (Zeile 116)"},
        FindingCase{"count_below_sections", setLine(3, "Fragen=14"), sectionLine(15), W,
                    "Ab hier liest das Spiel nicht mehr"},
        FindingCase{"count_above_sections",
                    [] {
                        QList<QByteArray> lines = cleanLines();
                        lineAt(lines, 3) = "Fragen=17";
                        lines.removeLast();  // the file ends right after the last answer
                        // Cuts off the CR LF that joined puts after the last line, so the count is
                        // also compared when the file has no final line end.
                        return joined(lines).chopped(2);
                    },
                    3, W, "„Fragen=17“, aber für 16 bis 17 gibt es keine Frage"},
        FindingCase{"section_beyond_count", setLine(sectionLine(15), "[20]"), sectionLine(15), W,
                    "Frage 20 liegt hinter „Fragen=15“"},
        FindingCase{"number_twice", setLine(sectionLine(2), "[1]"), sectionLine(2), W,
                    "kommt zweimal vor (zuerst in Zeile 6)"},
        FindingCase{"skipped_key_line",
                    [] {
                        return edited([](auto& lines) {
                            // The insert index counts from 0 and keyLine from 1, so the extra line
                            // lands right behind the fourth answer, at keyLine + 1. Question 4 is
                            // complete by then, which leaves the line without a question.
                            lines.insert(keyLine(4, kAnswer4), "Antwort_4=0Brest");
                        });
                    },
                    keyLine(4, kAnswer4) + 1, W, "gehört zu keiner Frage"},
        FindingCase{
            "mark_before_invalid_utf8",
            [] { return "\xEF\xBB\xBF" + edited([](auto& lines) { lineAt(lines, 2) += "\xE4"; }); },
            1, W, "kein gültiges UTF-8"},
        // The ladder.
        FindingCase{
            "level_without_question",
            [] {
                return edited([](auto& lines) {
                    // With every Max at 300 the first four levels keep their questions and those
                    // from 500 up have none. The gap is reported as one range, 5 to 15.
                    for (int k = 1; k <= 15; ++k) lineAt(lines, keyLine(k, kMax)) = "Max=300";
                });
            },
            0, E,
            "Für die Fragen 5 bis 15 eines Spiels (um 500 bis 500.000 €) gibt es keine Frage"}),
    [](const testing::TestParamInfo<FindingCase>& info) { return info.param.name; });

TEST(QuestionFileCheck, DisabledQuestionsAreLeftAlone) {
    const CheckReport report = checkQuestionFile(edited(
        [](auto& lines) {
            // This Min lies above the last level of 500000, so question 3 is never asked. The two
            // edits below would bring findings for a question in play and must stay silent here.
            // The table's Min=2000000 is just as unreachable, yet gets a warning.
            lineAt(lines, keyLine(3, kMin)) = "Min=1000000";
            lineAt(lines, keyLine(3, kAnswer1)) = "Antwort_1=0";
            lineAt(lines, keyLine(3, kFZ1)) = "FZ1=";
        },
        16));
    EXPECT_TRUE(report.findings.isEmpty()) << listed(report);
    EXPECT_EQ(report.playableQuestions, 15);
}

TEST(QuestionFileCheck, CountsGamesByTheNarrowestQuestionsFirst) {
    // Fifteen questions for the whole ladder and one for each level alone: two games, although
    // a careless count would spend broad questions where a narrow one fits.
    QList<QByteArray> lines = cleanLines(30);
    for (int k = 16; k <= 30; ++k) {
        // Question 16 takes index 0 and question 30 index 14. With Min equal to Max, each fits
        // exactly one level.
        const QByteArray amount = QByteArray::number(kLadderAmounts[k - 16]);
        lineAt(lines, keyLine(k, kMin)) = "Min=" + amount;
        lineAt(lines, keyLine(k, kMax)) = "Max=" + amount;
    }
    CheckReport report = checkQuestionFile(joined(lines));
    // Two games need all 30 questions: the fifteen narrow ones can fill one game and the fifteen
    // broad ones the other.
    EXPECT_EQ(report.fullGames, 2) << listed(report);
    EXPECT_EQ(report.ladder[3].questions, 16);
    // Question 20 has index 20 - 16 = 4 and so Min=500. With Max below Min no amount lies in its
    // range, and 29 usable questions are one short of two games.
    lineAt(lines, keyLine(20, kMax)) = "Max=100";  // the one for 500 € now reaches no level
    report = checkQuestionFile(joined(lines));
    EXPECT_EQ(report.fullGames, 1);
}

TEST(QuestionFileCheck, Utf8FileIsCheckedInItsOwnCharacters) {
    QList<QByteArray> lines = cleanLines();
    // 120 characters in 240 bytes: exactly at the limit when characters are counted, far beyond it
    // when bytes are. The file has no finding only if the text is decoded before it is measured.
    lineAt(lines, keyLine(1, kFZ1)) = "FZ1=" + QByteArray("\xC3\xA4").repeated(120);
    const CheckReport report = checkQuestionFile(joined(lines));
    EXPECT_EQ(report.encoding, platform::TextEncoding::utf8);
    EXPECT_TRUE(report.findings.isEmpty()) << listed(report);
}

}  // namespace
