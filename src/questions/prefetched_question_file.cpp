#include "questions/prefetched_question_file.h"

#include <system_error>
#include <utility>

#include "questions/question_file_reader.h"

PrefetchedQuestionFile::PrefetchedQuestionFile(QString fileName)
    : fileName_(std::move(fileName)), read_(std::make_unique<QuestionData>()) {
    // The state a start-up leaves behind: fresh data, the store blanked for the load.
    read_->resetStoreToBlank();
    before_ = ReaderInputs::of(*read_);
    thread_ = std::thread([this] { read(); });
}

PrefetchedQuestionFile::~PrefetchedQuestionFile() {
    finishRead();
}

void PrefetchedQuestionFile::finishRead() {
    if (thread_.joinable()) thread_.join();
}

std::optional<PrefetchedQuestionFile::FileStamp> PrefetchedQuestionFile::stampOf(
    const QString& fileName) {
    const std::filesystem::path path = fileName.toStdU16String();
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    stamp.written = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    return stamp;
}

void PrefetchedQuestionFile::read() {
    // Stamped before the read: a file changed while it is read no longer matches.
    stamp_ = stampOf(fileName_);
    if (!stamp_) return;
    // A file that cannot be opened is recorded as missing, as a read then would report it.
    try {
        readQuestionFile(*read_, fileName_, shown_);
    } catch (...) {
        thrown_ = std::current_exception();
    }
}

PrefetchedQuestionFile::ReaderInputs PrefetchedQuestionFile::ReaderInputs::of(
    const QuestionData& data) {
    return {data.workQuestion, data.blankQuestion, data.questionCount,       data.remainingCount,
            data.topic,        data.author,        data.questionFileEncoding};
}

bool PrefetchedQuestionFile::takeInto(QuestionData& data, const QString& fileName,
                                      QuestionLoadView& view) {
    finishRead();
    if (std::exchange(taken_, true) || !stamp_ || fileName != fileName_ ||
        ReaderInputs::of(data) != before_ || stampOf(fileName) != stamp_) {
        return false;
    }
    // Every value the reader writes; the rest of data is what the read started from.
    std::swap(data.questionStore, read_->questionStore);
    std::swap(data.workQuestion, read_->workQuestion);
    std::swap(data.questionCount, read_->questionCount);
    std::swap(data.remainingCount, read_->remainingCount);
    std::swap(data.topic, read_->topic);
    std::swap(data.author, read_->author);
    std::swap(data.questionFileEncoding, read_->questionFileEncoding);
    shown_.replayOn(view);
    if (thrown_) std::rethrow_exception(thrown_);
    return true;
}
