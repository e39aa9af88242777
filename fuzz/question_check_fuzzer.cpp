// Feeds arbitrary bytes to the question file checker and holds it to the game's reader: the
// checker says the load stops with a message exactly when the reader's load does.
#include <cstddef>
#include <cstdint>

#include "fuzz_question_data.h"
#include "platform/errors.h"
#include "platform/line_reader.h"
#include "questions/check/question_file_check.h"
#include "questions/check/report_text.h"
#include "questions/question_file_reader.h"

namespace {

// Notes in a flag that the reader reported a faulty question, so that readerStops can count such a
// report as a stop even when nothing was thrown.
class FaultNoting : public test_support::SilentLoadView {
  public:
    void reportFaultyQuestion(std::int32_t) override { faulty = true; }
    bool faulty = false;
};

// The store is shared between inputs, so it is blanked first and the answer depends on this
// content alone. A thrown platform::Error and a reported faulty question both count as stopping.
bool readerStops(const QByteArray& content) {
    QuestionData& data = fuzz_support::sharedQuestionData();
    data.resetStoreToBlank();
    data.questionCount = 0;
    data.workQuestion = data.blankQuestion;
    FaultNoting view;
    platform::LineReader reader(content);
    try {
        readQuestions(data, reader, view);
    } catch (const platform::Error&) {
        return true;
    }
    return view.faulty;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const questions::check::CheckReport report = questions::check::checkQuestionFile(content);
    if (report.gameReportsError != readerStops(content)) std::abort();
    // This holds in one direction only: error findings may exist for a file the game still loads.
    if (report.gameReportsError && !questions::check::hasErrors(report.findings)) std::abort();
    for (const questions::check::Finding& finding : report.findings) {
        if (finding.line < 0 || finding.text.isEmpty()) std::abort();
        if (questions::check::findingLine(finding).isEmpty()) std::abort();
    }
    (void)questions::check::supplyLines(report);
    // Fifteen playable questions are needed per full game: 44 allow at most 2, since 3 * 15 = 45
    // is more.
    if (report.fullGames * 15 > report.playableQuestions) std::abort();
    return 0;
}
