// The floor for start-up: a bare Qt window of the game window's size that ends as soon as
// its first frame has been painted and flushed, exactly as kwislaro does under
// KWISLARO_QUIT_AFTER_FIRST_FRAME: a queued std::_Exit(0), so neither figure counts tearing
// down.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
  protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QWidget::event(event);
    }

  private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
