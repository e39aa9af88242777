#pragma once

#include <QString>

namespace designer {

// "Änderungen an quiz.txt speichern?": asked before unsaved changes would be left behind.
QString unsavedChangesQuestion(const QString& questionFileName);

}  // namespace designer
