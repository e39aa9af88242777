#pragma once

#include <QDir>
#include <QString>

#include "platform/form.h"
#include "program/texts.h"

// The E switch: the language picture (code + ".BMP") into Sprachbild, then the texts written
// for the code in "qzr_lang.asc" into their captions, hints and text variables. Both files
// are looked for in folder, the working directory unless a test names another. No text file:
// nothing is read. Throws PictureError for a picture that cannot be loaded (before any text
// is read), ConversionError for a key line without a number, InputOutputError for a text
// file that cannot be read; texts applied before the error stay.
void LoadLanguageTexts(const QString& languageCode, platform::Form& form1, platform::Form& form2,
                       Texts& texts, const QString& folder = QDir::currentPath());

inline const QString kLanguageFileName = QStringLiteral("qzr_lang.asc");
