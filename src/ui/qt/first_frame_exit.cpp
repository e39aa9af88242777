#include "ui/qt/first_frame_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace ui::qt {

namespace {

// The window's own paint comes first in a repaint; the backing store is flushed to the
// screen before the event loop runs the queued exit.
class FirstFrameWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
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
