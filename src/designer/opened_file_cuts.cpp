/*
 * Reads a question file from disk once more and rewords each cut the reader reports, so that it
 * names the file and the question.
 */
#include "designer/opened_file_cuts.h"

#include <QFile>
#include <QFileInfo>

#include "questions/exchange/question_file_exchange.h"

namespace designer {

questions::check::Findings cutsOfOpenedFile(const QString& questionFileName) {
    QFile file(questionFileName);
    // An empty name or a failed open gives the same empty list as a file without cuts.
    if (questionFileName.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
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
