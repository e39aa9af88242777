// The floor for start-up: a bare Qt window of the game window's size that ends as soon as
// its first frame has been painted and flushed, exactly as kwislaro does under
// KWISLARO_QUIT_AFTER_FIRST_FRAME: a queued std::_Exit(0), so neither figure counts tearing
// down. Built with WITH_ONE_LABEL it shows one word of text, the least a window that draws
// any text pays for fonts.
#include <QApplication>
#include <QEvent>
#include <QLabel>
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
#ifdef WITH_ONE_LABEL
    QLabel label(QStringLiteral("Frage"), &window);
#endif
    window.show();
    return QApplication::exec();
}
