/*
 * Builds the save prompt around the bare file name, without its folder, or in a general wording
 * when there is none.
 */
#include "designer/unsaved_question.h"

#include <QFileInfo>

namespace designer {

QString unsavedChangesQuestion(const QString& questionFileName) {
    const QString name = QFileInfo(questionFileName).fileName();
    if (name.isEmpty()) return QStringLiteral("Änderungen an der Fragendatei speichern?");
    return QStringLiteral("Änderungen an %1 speichern?").arg(name);
}

}  // namespace designer
