#include "questions/exchange/question_file_exchange.h"

#include <algorithm>
#include <memory>

#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/text_encoding.h"
#include "questions/check/question_file_check.h"
#include "questions/key_values.h"
#include "questions/question_file_reader.h"
#include "questions/question_file_writer.h"

namespace exchange {

namespace {

using questions::check::Finding;
using questions::check::Severity;

// Collects what the game would show while loading.
class FindingLoadView : public QuestionLoadView {
  public:
    explicit FindingLoadView(questions::check::Findings& findings) : findings_(findings) {}
    void setStandardCaption() override {}
    void appendTopicToCaption(const QString&) override {}
    void showAuthor(const QString&) override {}
    void reportMissingFile(const QString&) override {}
    void reportFaultyQuestion(std::int32_t number) override {
        findings_.append(Finding{0, number, Severity::error,
                                 QStringLiteral("Fehler in Frage %1: die Fragendatei lässt sich "
                                                "so nicht spielen.")
                                     .arg(number)});
    }
    void finishLoad(std::int32_t) override {}

  private:
    questions::check::Findings& findings_;
};

// The characters of the questions that Windows-1252 cannot hold.
QString unencodableCharacters(const QuestionSet& set) {
    QString found;
    const auto add = [&found](QStringView text) {
        platform::appendUnencodableCharacters(text, platform::TextEncoding::windows1252, found);
    };
    add(set.topic);
    add(set.author);
    for (const Frage& question : set.questions) {
        for (const QString* text : {&question.FZ1, &question.FZ2, &question.FZ3}) add(*text);
        for (const QString& answer : question.Antwort) add(answer);
    }
    return found;
}

}  // namespace

ImportedQuestions readQuestionFileContent(const QByteArray& bytes) {
    ImportedQuestions result;
    const auto data = std::make_unique<QuestionData>();
    FindingLoadView view(result.findings);
    platform::LineReader reader(bytes);
    try {
        readQuestions(*data, reader, view);
    } catch (const platform::Error& error) {
        result.findings.append(Finding{0, 0, Severity::error, error.text()});
    }
    if (questions::check::hasErrors(result.findings)) {
        // The checker tells where and why the game's reader stopped.
        questions::check::Findings details;
        for (const Finding& finding : questions::check::checkQuestionFile(bytes).findings) {
            if (finding.severity == Severity::error) details.append(finding);
        }
        if (!details.isEmpty()) result.findings = details;
        return result;
    }
    result.findings += readerCuts(bytes);
    result.set.topic = data->topic;
    result.set.author = data->author;
    // The store is dropped here: its records are moved, not copied.
    result.set.questions.reserve(static_cast<std::size_t>(std::max(data->questionCount, 0)));
    for (int position = 1; position <= data->questionCount; ++position) {
        result.set.questions.push_back(std::move(data->questionStore.at(position)));
    }
    return result;
}

questions::check::Findings readerCuts(const QByteArray& bytes) {
    questions::check::Findings cuts;
    // A text the reader cuts is longer than a question line may be (the shorter of its
    // limits), and so is the line it stands on: a file without such a line has no cut text,
    // and the checker that names the cuts reads only the files that have one.
    static_assert(kQuestionLineLength < kAnswerLength);
    if (!platform::hasLineLongerThan(bytes, kQuestionLineLength)) return cuts;
    for (const Finding& finding : questions::check::checkQuestionFile(bytes).findings) {
        // The checker's words for what the reader takes of a longer text.
        if (finding.text.contains(QLatin1String("nimmt nur die ersten"))) cuts.append(finding);
    }
    return cuts;
}

ExportedQuestions writeQuestionFileContent(const QuestionSet& set) {
    ExportedQuestions result;
    const auto data = std::make_unique<QuestionData>();
    data->topic = set.topic;
    data->author = set.author;
    const std::size_t count = std::min<std::size_t>(set.questions.size(), QuestionTable::kSize);
    if (count < set.questions.size()) {
        result.findings.append(Finding{0, 0, Severity::warning,
                                       QStringLiteral("Eine Fragendatei fasst %1 Fragen; die "
                                                      "übrigen %2 wurden weggelassen.")
                                           .arg(QuestionTable::kSize)
                                           .arg(set.questions.size() - count)});
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int position = static_cast<int>(i) + 1;
        Frage& question = data->questionStore.at(position);
        question = set.questions[i];
        question.Nr = position;
    }
    data->questionCount = static_cast<std::int32_t>(count);
    result.written = data->questionCount;
    // The file format's own code page where it holds every character; UTF-8 where it does not,
    // so that nothing is changed on the way.
    const QString unencodable = unencodableCharacters(set);
    if (!unencodable.isEmpty()) {
        data->questionFileEncoding = platform::TextEncoding::utf8WithByteOrderMark;
        result.findings.append(Finding{0, 0, Severity::warning,
                                       QStringLiteral("Die Fragen enthalten Zeichen, die es in "
                                                      "Windows-1252 nicht gibt (%1); die "
                                                      "Fragendatei wird in UTF-8 gespeichert.")
                                           .arg(unencodable.left(20))});
    }
    result.bytes = writeQuestions(*data);
    return result;
}

}  // namespace exchange
