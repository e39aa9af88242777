#include "designer/opened_file_cuts.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "platform/long_line_scan.h"
#include "questions/exchange/question_file_exchange.h"
#include "questions/question.h"

namespace designer {

namespace {

constexpr qsizetype kBlockSize = qsizetype{64} * 1024;

// A text the reader cuts is longer than a question line may be, and so is its line: most
// files have none, which one pass in small blocks tells without holding the whole file.
bool mayHaveBeenCut(QFile& file) {
    platform::LongLineScan scan(kQuestionLineLength);
    std::array<char, kBlockSize> block;
    for (qint64 size; (size = file.read(block.data(), block.size())) > 0;) {
        if (scan.add(QByteArrayView(block.data(), size))) return true;
    }
    return false;
}

}  // namespace

questions::check::Findings cutsOfOpenedFile(const QString& questionFileName) {
    QFile file(questionFileName);
    if (questionFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    if (!mayHaveBeenCut(file) || !file.seek(0)) return {};
    questions::check::Findings cuts = exchange::readerCuts(file.readAll());
    const QString name = QFileInfo(questionFileName).fileName();
    for (questions::check::Finding& cut : cuts) {
        cut.text = QStringLiteral("Beim Öffnen von %1 gekürzt (Frage %2): %3")
                       .arg(name)
                       .arg(cut.section)
                       .arg(cut.text);
    }
    return cuts;
}

}  // namespace designer
