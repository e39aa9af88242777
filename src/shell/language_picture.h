#pragma once

#include <QString>
#include <optional>

#include "forms/form1_design.h"

// The full name of the file called fileName in folder, the name matched without regard to
// case (an exact match wins); nothing when there is none.
std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& fileName);

// Throws PictureError unless the file opens and holds a Windows bitmap whose header makes
// sense: "BM", a known header size, a pixel offset inside the file, a size and a depth.
void checkBitmapFile(const QString& path);

// Loads the language picture into Sprachbild and moves the image to 0, 17, 201 x 202, not
// stretched.
void showLanguagePicture(const QString& path, const forms::Form1Controls& form1);
