/*
 * Takes write permission away from a file or folder and, for root, also sets its immutable flag
 * through Linux ioctls. Paths whose flag was set are remembered, so the destructor clears it on
 * just those.
 */
#include "read_only_files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

bool setImmutable(const QString& path, bool on) {
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a FIFO.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    // Reading the flags first lets the other attributes survive the write-back.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

}  // namespace

ReadOnlyFiles::~ReadOnlyFiles() {
    for (const QString& path : immutable_) setImmutable(path, false);
}

bool ReadOnlyFiles::makeReadOnly(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) return false;
    ::chmod(native.constData(), info.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH));
    // Root writes through missing write bits; an immutable entry stops it too.
    if (::geteuid() == 0 && setImmutable(path, true)) immutable_.push_back(path);
    return true;
}
