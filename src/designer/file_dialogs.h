#pragma once

#include <QString>

#include "platform/services.h"

namespace designer {

// OpenDialog1 of Öffnen and Importieren.
platform::FileDialogOptions questionOpenDialog();
// Importieren: question files and the learning platform's GIFT, XML and Aiken files.
platform::FileDialogOptions questionImportDialog();
// SaveDialog1 of Speichern unter, proposing the file in use.
platform::FileDialogOptions questionSaveDialog(const QString& currentFileName);

// The chosen name as the save dialog completes it: a name without an extension gets the
// default one.
QString withDefaultExtension(const QString& fileName, const QString& extension);

inline const QString kQuestionFileExtension = QStringLiteral("TXT");

}  // namespace designer
