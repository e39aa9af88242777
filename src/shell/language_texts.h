#pragma once

#include <QDir>
#include <QString>

#include "forms/form1_design.h"
#include "forms/form2_design.h"
#include "program/texts.h"

// The E switch: the language picture (code + ".BMP") into Sprachbild, then the texts written
// for the code in "qzr_lang.asc" into their captions, hints and text variables. Each file is
// looked for in folder, the working directory unless a test names another, and when it is
// not there in installedFolder (the installation's data, if any). No text file: nothing is
// read. Throws PictureError for a picture that cannot be loaded (before any text is read),
// ConversionError for a key line without a number, InputOutputError for a text file that
// cannot be read; texts applied before the error stay.
void LoadLanguageTexts(const QString& languageCode, const forms::Form1Controls& form1,
                       const forms::Form2Controls& form2, Texts& texts,
                       const QString& folder = QDir::currentPath(),
                       const QString& installedFolder = {});

inline const QString kLanguageFileName = QStringLiteral("qzr_lang.asc");
