#include "ui/qt/first_frame_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>

namespace ui::qt {

namespace {

// The first paint of the window or of any widget in it starts a repaint; the backing store
// is flushed to the screen before the event loop runs the queued call. A window shown full
// screen is covered by its children and gets no paint of its own, so the paints of the whole
// application are watched. The process ends there, without tearing anything down, so the
// measurement is start to first flushed frame and nothing else; the bare window it is
// compared with ends the same way.
class FirstFrameWatch : public QObject {
  public:
    explicit FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

void quitAfterFirstFrameIfAsked(QWidget& window) {
    if (!qEnvironmentVariableIsSet("KWISLARO_QUIT_AFTER_FIRST_FRAME")) return;
    QCoreApplication::instance()->installEventFilter(new FirstFrameWatch(window));
}

}  // namespace ui::qt
