#pragma once

#include <QString>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "questions/question_data.h"
#include "questions/question_load_view.h"
#include "questions/recorded_load_view.h"

// A question file read on a thread of its own while the program builds its windows. The
// read starts from the state a start-up leaves the question data in; the program takes its
// result in place of reading the file itself only when the file and that state are still
// the same, and otherwise reads the file as always.
class PrefetchedQuestionFile {
  public:
    explicit PrefetchedQuestionFile(QString fileName);
    ~PrefetchedQuestionFile();
    PrefetchedQuestionFile(const PrefetchedQuestionFile&) = delete;
    PrefetchedQuestionFile& operator=(const PrefetchedQuestionFile&) = delete;

    // When data (its store just blanked for this load) and the file named fileName are as the
    // read found them: takes over the read's questions, shows on view what the read showed,
    // throws what it threw, and returns true. Otherwise returns false and changes nothing.
    // Waits for the read to end. Usable once.
    bool takeInto(QuestionData& data, const QString& fileName, QuestionLoadView& view);
    // Waits for the read to end.
    void finishRead();

  private:
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const FileStamp&) const = default;
    };
    // Every value of the question data the reader's result depends on, besides the store.
    struct ReaderInputs {
        Frage workQuestion;
        Frage blankQuestion;
        std::int32_t questionCount = 0;
        std::int32_t remainingCount = 0;
        QString topic;
        QString author;
        platform::TextEncoding questionFileEncoding{};
        static ReaderInputs of(const QuestionData& data);
        bool operator==(const ReaderInputs&) const = default;
    };
    static std::optional<FileStamp> stampOf(const QString& fileName);
    void read();

    QString fileName_;
    std::optional<FileStamp> stamp_;  // of the file as it was read; none for a missing file
    std::unique_ptr<QuestionData> read_;
    ReaderInputs before_;  // what the read started from
    RecordedLoadView shown_;
    std::exception_ptr thrown_;
    bool taken_ = false;
    std::thread thread_;
};
