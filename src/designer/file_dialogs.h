#pragma once

#include <QString>

#include "platform/services.h"

namespace designer {

// OpenDialog1 of Öffnen and Importieren.
platform::FileDialogOptions QuestionOpenDialog();
// Importieren: question files and the learning platform's GIFT, XML and Aiken files.
platform::FileDialogOptions QuestionImportDialog();
// SaveDialog1 of Speichern unter, proposing the file in use.
platform::FileDialogOptions QuestionSaveDialog(const QString& currentFileName);

// The chosen name as the save dialog completes it: a name without an extension gets the
// default one.
QString WithDefaultExtension(const QString& fileName, const QString& extension);

inline const QString kQuestionFileExtension = QStringLiteral("TXT");

}  // namespace designer
