/*
 * Worker and GUI thread share the list of pictures, guarded by one mutex: the constructor fills it
 * and starts the worker, which decodes in list order and signals after each picture. The static
 * calls reach the living object through a plain pointer and do nothing when there is none. A taken
 * flag tells the worker whose result is no longer wanted.
 */
#include "ui/qt/pictures_decoded_ahead.h"

#include "ui/qt/built_in_picture.h"

namespace ui::qt {

namespace {

// Set and read on the GUI thread only.
PicturesDecodedAhead* current = nullptr;

}  // namespace

PicturesDecodedAhead::PicturesDecodedAhead(const QStringList& paths) {
    pictures_.reserve(paths.size());
    for (const QString& path : paths) pictures_.push_back({path, {}, false, false});
    current = this;
    // Started last, since the worker walks the list without a lock and the list must not grow any
    // more.
    worker_ = std::thread([this] { decodeAll(); });
}

PicturesDecodedAhead::~PicturesDecodedAhead() {
    worker_.join();
    if (current == this) current = nullptr;
}

void PicturesDecodedAhead::decodeAll() {
    for (Picture& picture : pictures_) {
        {
            const std::lock_guard lock(mutex_);
            if (picture.taken) continue;
        }
        // Paths never change once the worker runs; the image is handed over under the lock.
        QImage image = decodeBuiltInPicture(picture.path);
        {
            const std::lock_guard lock(mutex_);
            // The picture may have been given up while it was being decoded; the image is then
            // dropped here.
            if (!picture.taken) picture.image = std::move(image);
            picture.decoded = true;
        }
        decodedOne_.notify_all();
    }
}

std::optional<QImage> PicturesDecodedAhead::take(const QString& path) {
    if (!current) return std::nullopt;
    return current->takeOwn(path);
}

void PicturesDecodedAhead::giveUp(const QString& path) {
    if (!current) return;
    const std::lock_guard lock(current->mutex_);
    for (Picture& picture : current->pictures_) {
        if (picture.path != path) continue;
        picture.taken = true;
        picture.image = QImage();
    }
}

std::optional<QImage> PicturesDecodedAhead::takeOwn(const QString& path) {
    std::unique_lock lock(mutex_);
    for (Picture& picture : pictures_) {
        if (picture.path != path || picture.taken) continue;
        // Waiting releases the mutex, which the worker needs to store the image.
        decodedOne_.wait(lock, [&picture] { return picture.decoded; });
        picture.taken = true;
        return std::move(picture.image);
    }
    return std::nullopt;
}

}  // namespace ui::qt
