#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "questions/question_load_view.h"

namespace question_test {

// Notes every window effect of a load as one short text, in order.
class RecordingLoadView : public QuestionLoadView {
  public:
    void setStandardCaption() override { calls << QStringLiteral("caption"); }
    void appendTopicToCaption(const QString& topic) override {
        calls << QStringLiteral("topic:") + topic;
    }
    void showAuthor(const QString& author) override { calls << QStringLiteral("author:") + author; }
    void reportMissingFile(const QString& fileName) override {
        calls << QStringLiteral("missing:") + fileName;
    }
    void reportFaultyQuestion(std::int32_t number) override {
        calls << QStringLiteral("error:%1").arg(number);
    }
    void finishLoad(std::int32_t remainingCount) override {
        calls << QStringLiteral("finish:%1").arg(remainingCount);
    }

    // Every call, joined for readable failures.
    std::string all() const { return calls.join(QStringLiteral(" | ")).toStdString(); }
    // The calls other than the header's caption and author changes.
    std::string outcome() const {
        QStringList result;
        for (const QString& call : calls) {
            if (call != u"caption" && !call.startsWith(u"topic:") && !call.startsWith(u"author:")) {
                result << call;
            }
        }
        return result.join(QStringLiteral(" | ")).toStdString();
    }

    QStringList calls;
};

// The lines joined and ended by CR LF, as the writer ends them.
inline QByteArray fileOf(std::initializer_list<QByteArray> lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    return bytes;
}

inline QByteArray headerOf(int count) {
    return fileOf({"[Thema]", "Thema=Erdkunde", "Fragen=" + QByteArray::number(count),
                   "Autor=Frau Beispiel", ""});
}

// A section in the writer's layout, with its empty line.
inline QByteArray sectionOf(int number, const QByteArray& firstLine = "Frage",
                            const QByteArray& min = "100") {
    return fileOf({"[" + QByteArray::number(number) + "]", "FZ1=" + firstLine,
                   "FZ2=", "FZ3=", "Min=" + min, "Max=1000", "Antwort_1=1Paris", "Antwort_2=0Lyon",
                   "Antwort_3=0Nizza\tam Meer", "Antwort_4=0Metz", ""});
}

}  // namespace question_test
