/*
 * Opens the file and compares its first bytes with known picture signatures; the rest of the
 * content is not examined, so a damaged picture can still pass.
 */
#include "platform/picture_file.h"

#include <QByteArray>
#include <QFile>

#include "platform/errors.h"
#include "platform/message_values.h"

namespace platform {

namespace {

bool looksLikePicture(const QByteArray& head) {
    return head.startsWith("BM") || head.startsWith("\x89PNG\r\n\x1a\n") ||
           head.startsWith("\xFF\xD8\xFF") || head.startsWith("GIF87a") ||
           head.startsWith("GIF89a");
}

}  // namespace

void checkPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError(
            QStringLiteral("Das Bild \"%1\" kann nicht geladen werden.").arg(quotedValue(path)));
    }
    // Eight bytes cover the longest signature, PNG's. An empty or shorter file yields fewer bytes
    // and matches only if a whole signature fits.
    if (!looksLikePicture(file.read(8))) {
        throw PictureError(QStringLiteral("\"%1\" ist kein gültiges Bild.").arg(quotedValue(path)));
    }
}

}  // namespace platform
