/*
 * Finds the picture of a language, checks its header and places it in the game window. The steps
 * are separate, and showLanguagePicture checks nothing itself, so checkBitmapFile has to run
 * before it. The header check reads only the first 30 bytes, so damage in the pixel data does not
 * show up there.
 */
#include "shell/language_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/errors.h"
#include "platform/message_values.h"
#include "platform/picture_file.h"

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kCoreHeaderSize = 12;
constexpr std::array<std::uint32_t, 7> kInfoHeaderSizes = {12, 40, 52, 56, 64, 108, 124};
constexpr std::array<std::uint16_t, 6> kBitDepths = {1, 4, 8, 16, 24, 32};

template <typename T>
T readLittleEndian(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Fields are read at fixed offsets: the pixel offset at 10, the header size at 14, the dimensions
// from 18. The first test guarantees 26 bytes, enough for the 12-byte header and the reads before
// the branch.
bool isSaneBitmap(const QByteArray& head, qint64 fileSize) {
    if (head.size() < kFileHeaderSize + kCoreHeaderSize || !head.startsWith("BM")) return false;
    const auto pixelOffset = readLittleEndian<std::uint32_t>(head, 10);
    const auto infoSize = readLittleEndian<std::uint32_t>(head, kFileHeaderSize);
    if (std::find(kInfoHeaderSizes.begin(), kInfoHeaderSizes.end(), infoSize) ==
        kInfoHeaderSizes.end()) {
        return false;
    }
    // The pixels cannot start inside the headers: with a 40-byte header the smallest offset
    // accepted is 14 + 40 = 54.
    if (pixelOffset < kFileHeaderSize + infoSize || pixelOffset > fileSize) return false;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t depth = 0;
    if (infoSize == kCoreHeaderSize) {
        width = readLittleEndian<std::uint16_t>(head, 18);
        height = readLittleEndian<std::uint16_t>(head, 20);
        depth = readLittleEndian<std::uint16_t>(head, 24);
    } else {
        // The longer headers hold 32-bit dimensions, which moves the depth to bytes 28 and 29, so
        // 30 bytes are needed here.
        if (head.size() < kFileHeaderSize + 16) return false;
        width = readLittleEndian<std::int32_t>(head, 18);
        height = readLittleEndian<std::int32_t>(head, 22);
        depth = readLittleEndian<std::uint16_t>(head, 28);
    }
    // A negative height is valid, as it marks a bitmap stored from the top row down; only zero is
    // refused.
    return width > 0 && height != 0 &&
           std::find(kBitDepths.begin(), kBitDepths.end(), depth) != kBitDepths.end();
}

}  // namespace

std::optional<QString> findFileIgnoringCase(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile()) return dir.absoluteFilePath(fileName);
    // Sorting by name makes the choice repeatable when several names differ only in case: the
    // first in that order is taken.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(name);
    }
    return std::nullopt;
}

void checkBitmapFile(const QString& path) {
    platform::checkPictureFile(path);
    QFile file(path);
    // The file is read only once it is open; a failed open ends in the same error as a bad header.
    if (!file.open(QIODevice::ReadOnly) ||
        !isSaneBitmap(file.read(kFileHeaderSize + 16), file.size())) {
        throw platform::PictureError(
            QStringLiteral("\"%1\" ist kein gültiges Bild.").arg(platform::quotedValue(path)));
    }
}

void showLanguagePicture(const QString& path, const forms::Form1Controls& form1) {
    platform::Control& picture = form1.Sprachbild;
    picture.picture = path;
    picture.stretch = false;
    picture.left = 0;
    picture.top = 17;
    picture.width = 201;
    picture.height = 202;
}
