#include "platform/atomic_writer.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/disk_sync.h"
#include "platform/errors.h"
#include "platform/text_codec.h"

namespace platform {

namespace {

int fileDeviceErrorCode(const QFileDevice& device) {
    switch (device.error()) {
        case QFileDevice::ResourceError:  // Qt's name for ENOSPC on write
            return io_error::kDiskFull;
        case QFileDevice::OpenError:
        case QFileDevice::PermissionsError:
        case QFileDevice::RenameError:
            return io_error::kAccessDenied;
        case QFileDevice::ReadError:
            return io_error::kReadFault;
        default:
            return io_error::kWriteFault;
    }
}

int deviceErrorCode(const QIODevice& device) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
        return fileDeviceErrorCode(*file);
    }
    return io_error::kWriteFault;
}

[[noreturn]] void fail(int code) {
    throw InputOutputError(inputOutputErrorText(code));
}

// QSaveFile reports only "could not open"; the folder and the target tell why.
int openFailureCode(const QString& path) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists()) return io_error::kPathNotFound;
    return io_error::kAccessDenied;
}

// Waits for the data to reach the disk, so that a full disk shows before the rename and
// not as an empty file after it.
void syncFileToDisk(QSaveFile& file) {
    const int handle = file.handle();
    if (handle < 0) fail(io_error::kFileNotOpen);
    if (const int error = syncToDisk(handle)) {
        fail(inputOutputErrorCode(error, io_error::kWriteFault));
    }
}

}  // namespace

void LineWriter::writeLine(QStringView line) {
    appendWindows1252(bytes_, line);
    bytes_.append("\r\n", 2);
}

void LineWriter::writeLine(QByteArrayView encodedLine) {
    bytes_.append(encodedLine);
    bytes_.append("\r\n", 2);
}

void writeAllBytes(QIODevice& device, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qint64 remaining = bytes.size();
    while (remaining > 0) {
        const qint64 written = device.write(data, remaining);
        // A device that takes nothing would loop for ever.
        if (written <= 0) fail(deviceErrorCode(device));
        data += written;
        remaining -= written;
    }
    if (auto* file = qobject_cast<QFileDevice*>(&device)) {
        if (!file->flush()) fail(fileDeviceErrorCode(*file));
    }
}

void saveFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Writing in place would destroy the old file on failure.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) fail(openFailureCode(path));
    try {
        writeAllBytes(file, bytes);
        syncFileToDisk(file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit()) fail(fileDeviceErrorCode(file));
}

}  // namespace platform
