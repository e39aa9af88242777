// The floors for start-up: a bare Qt window of the game window's size. Built with
// WITH_ONE_LABEL it shows one word of text, the least a window that draws any text pays for
// fonts; built with WITH_BACKGROUND as well, it draws that label over the picture named by
// its first argument, the least a game window can be. The benchmark ends every program it
// measures at its first frame (first_frame_exit.cpp), so nothing here waits for that.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
  public:
    explicit BareWindow(const QString& picture) : picture_(picture) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        QPainter(this).drawPixmap(0, 0, picture_);
    }

  private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QString picture;
#ifdef WITH_BACKGROUND
    if (argc > 1) picture = QString::fromLocal8Bit(argv[1]);
#endif
    BareWindow window(picture);
    window.resize(800, 600);
#ifdef WITH_ONE_LABEL
    QLabel label(QStringLiteral("Frage"), &window);
#endif
    window.show();
    return QApplication::exec();
}
