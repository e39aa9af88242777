#pragma once

#include <QImage>
#include <QString>

namespace ui::qt {

// Decodes a built-in picture, which is always a PNG: the reader is told so and probes no
// other format, and the pixels come out in the format a raster pixmap keeps (premultiplied
// where the picture has any transparency, opaque otherwise), so turning the image into a
// pixmap copies and converts nothing. Safe on any thread. A missing or unreadable picture
// gives a null image.
QImage decodeBuiltInPicture(const QString& path);

}  // namespace ui::qt
