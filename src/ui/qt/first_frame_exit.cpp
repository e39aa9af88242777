#include "ui/qt/first_frame_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>

namespace ui::qt {

namespace {

// The window's own paint comes first in a repaint; the backing store is flushed to the
// screen before the event loop runs the queued call. The process ends there, without
// tearing anything down, so the measurement is start to first flushed frame and nothing
// else; the bare window it is compared with ends the same way.
class FirstFrameWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void quitAfterFirstFrameIfAsked(QWidget& window) {
    if (!qEnvironmentVariableIsSet("KWISLARO_QUIT_AFTER_FIRST_FRAME")) return;
    window.installEventFilter(new FirstFrameWatch(&window));
}

}  // namespace ui::qt
