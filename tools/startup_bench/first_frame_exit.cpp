// Preloaded into a program under measurement (LD_PRELOAD): ends the process as soon as its
// first frame has been painted and handed to the screen, at once and without tearing down
// (std::_Exit), so a figure is start to first flushed frame and nothing else. The first
// paint of any widget starts a repaint; the backing store is flushed to the screen before
// the event loop runs the queued call. A window shown full screen is covered by its children
// and gets no paint of its own, so the paints of the whole application are watched; a
// program under measurement shows one window only.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <cstdlib>

namespace {

class FirstFrameWatch : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void watchFirstFrame() {
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch);
}

// Runs when the program makes its application object.
[[maybe_unused]] const bool kWatching = [] {
    qAddPreRoutine(watchFirstFrame);
    return true;
}();

}  // namespace
