#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ui::qt {

// Decodes the built-in pictures a window shows at start on a worker thread while the GUI
// thread builds the widgets, so the first paint finds them ready. The paint takes a picture
// from here (waiting for it if it is not done yet); a picture never asked for ahead is
// decoded where it is needed, as before. One at a time per program; the destructor waits
// for the worker, so it must end before the QApplication does.
class PicturesDecodedAhead {
  public:
    explicit PicturesDecodedAhead(const QStringList& paths);
    ~PicturesDecodedAhead();
    PicturesDecodedAhead(const PicturesDecodedAhead&) = delete;
    PicturesDecodedAhead& operator=(const PicturesDecodedAhead&) = delete;

    // The decoded image of path if it was asked for ahead and not yet taken.
    static std::optional<QImage> take(const QString& path);
    // The picture is not needed after all (the window shows another variant): its memory is
    // freed, or it is not decoded at all.
    static void giveUp(const QString& path);

  private:
    struct Picture {
        QString path;
        QImage image;
        bool decoded = false;
        bool taken = false;
    };

    void decodeAll();
    std::optional<QImage> takeOwn(const QString& path);

    std::vector<Picture> pictures_;
    std::mutex mutex_;
    std::condition_variable decodedOne_;
    std::thread worker_;
};

}  // namespace ui::qt
