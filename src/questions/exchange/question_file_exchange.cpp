#include "questions/exchange/question_file_exchange.h"

#include <algorithm>
#include <memory>

#include "platform/errors.h"
#include "platform/line_reader.h"
#include "platform/text_codec.h"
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
    void reportQuestionError(std::int32_t number) override {
        findings_.append(Finding{0, number, Severity::error,
                                 QStringLiteral("Fehler in Frage %1: die Fragendatei lässt sich "
                                                "so nicht spielen.")
                                     .arg(number)});
    }
    void finishLoad(std::int32_t) override {}

  private:
    questions::check::Findings& findings_;
};

// The first character of text that Windows-1252 cannot hold.
std::optional<QString> firstUnwritable(const QString& text) {
    if (platform::decodeWindows1252(platform::encodeWindows1252(text)) == text) return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.sliced(i, length);
        if (platform::decodeWindows1252(platform::encodeWindows1252(character)) != character) {
            return character;
        }
        i += length - 1;
    }
    return std::nullopt;
}

void reportUnwritable(const Frage& question, int number, questions::check::Findings& findings) {
    QStringList texts{question.FZ1, question.FZ2, question.FZ3};
    for (const QString& answer : question.Antwort) texts << answer;
    for (const QString& text : texts) {
        if (const std::optional<QString> character = firstUnwritable(text)) {
            findings.append(
                Finding{0, number, Severity::warning,
                        QStringLiteral("Frage %1: das Zeichen „%2“ gibt es in einer "
                                       "Fragendatei nicht; es wird als „?“ gespeichert.")
                            .arg(number)
                            .arg(*character)});
            return;
        }
    }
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
        return result;
    }
    result.set.topic = data->topic;
    result.set.author = data->author;
    for (int position = 1; position <= data->questionCount; ++position) {
        result.set.questions.push_back(data->questionStore.at(position));
    }
    return result;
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
        reportUnwritable(question, position, result.findings);
    }
    data->questionCount = static_cast<std::int32_t>(count);
    result.bytes = writeQuestions(*data);
    return result;
}

}  // namespace exchange
