#include "questions/question_file_writer.h"

#include <algorithm>

#include "platform/atomic_writer.h"
#include "platform/text_codec.h"
#include "questions/question_text.h"

namespace {

// A typical question takes about 300 bytes; reserving avoids regrowing a 3 MB buffer.
constexpr qsizetype kBytesPerQuestionEstimate = 320;

class FileBytes {
  public:
    explicit FileBytes(qsizetype reserved) { bytes_.reserve(reserved); }

    void line(QByteArrayView key, QStringView value) {
        bytes_.append(key);
        platform::appendWindows1252(bytes_, value);
        bytes_.append("\r\n", 2);
    }
    void line(QByteArrayView key, std::int32_t value) {
        bytes_.append(key);
        bytes_.append(QByteArray::number(value));
        bytes_.append("\r\n", 2);
    }
    void sectionHeader(int position) {
        bytes_.append('[');
        bytes_.append(QByteArray::number(position));
        bytes_.append("]\r\n", 3);
    }

    QByteArray take() { return std::move(bytes_); }

  private:
    QByteArray bytes_;
};

constexpr const char* kAnswerKeys[] = {"Antwort_1=", "Antwort_2=", "Antwort_3=", "Antwort_4="};

}  // namespace

QByteArray writeQuestions(QuestionData& data) {
    // Positions beyond the store do not exist, whatever the count says.
    const int last = std::clamp(data.questionCount, 0, QuestionTable::kSize);
    FileBytes out(64 + qsizetype{last} * kBytesPerQuestionEstimate);
    out.line("[Thema]", u"");
    out.line("Thema=", data.topic);
    out.line("Fragen=", data.questionCount);
    out.line("Autor=", data.author);
    out.line("", u"");
    for (int position = 1; position <= last; ++position) {
        Frage& question = data.questionStore.at(position);
        for (QString& answer : question.Antwort) answer = LineBreaksToTabs(std::move(answer));
        out.sectionHeader(position);
        out.line("FZ1=", question.FZ1);
        out.line("FZ2=", question.FZ2);
        out.line("FZ3=", question.FZ3);
        out.line("Min=", question.Min);
        out.line("Max=", question.Max);
        for (int k = 1; k <= Answers::kCount; ++k)
            out.line(kAnswerKeys[k - 1], question.Antwort[k]);
        out.line("", u"");
        for (QString& answer : question.Antwort) answer = TabsToLineBreaks(std::move(answer));
    }
    return out.take();
}

void saveQuestionFile(QuestionData& data, const QString& fileName) {
    platform::saveFileAtomically(fileName, writeQuestions(data));
}
