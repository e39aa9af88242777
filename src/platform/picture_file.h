#pragma once

#include <QString>

namespace platform {

// Makes sure a picture file can be loaded before a window is given it: the file must open
// and begin like a bitmap, PNG, JPEG or GIF picture. Throws PictureError otherwise.
void checkPictureFile(const QString& path);

}  // namespace platform
