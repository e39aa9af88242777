// Photographs the game window full screen on a screen of the given size, in the states of a
// game played by its presenter keys: a one-line question, an answer marked, the right answer
// shown, a three-line question with two jokers used, a wrong answer with the winnings board,
// the blank screen, and in best-list mode the ranking. Runs offscreen; the pictures go to
// OUTPUT_FOLDER.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "platform/scripted/scripted_services.h"
#include "ui/application.h"
#include "ui/qt/form_window.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/scaled_client_view.h"

namespace {

// Windows-1252, as question files are.
const char kQuestions[] =
    "[Thema]\r\nThema=Erdkunde\r\nFragen=3\r\nAutor=Frau Meier\r\n\r\n"
    "[1]\r\nFZ1=Welcher See grenzt an Deutschland, \xD6sterreich und die Schweiz?\r\nFZ2=\r\n"
    "FZ3=\r\nMin=0\r\nMax=0\r\nAntwort_1=1Bodensee\r\nAntwort_2=0Chiemsee\r\n"
    "Antwort_3=0Gardasee\r\nAntwort_4=0M\xFCritz\r\n"
    "[2]\r\nFZ1=Wie hei\xDFt der l\xE4ngste Fluss, der nur durch Deutschland flie\xDFt?\r\nFZ2=\r\n"
    "FZ3=\r\nMin=200\r\nMax=200\r\nAntwort_1=1Weser\r\nAntwort_2=0Rhein\r\n"
    "Antwort_3=0Donau\r\nAntwort_4=0Elbe\r\n"
    "[3]\r\nFZ1=Ein Zug f\xE4hrt um 8 Uhr in Hamburg ab und kommt um 10 Uhr in Berlin an.\r\n"
    "FZ2=Ein zweiter Zug f\xE4hrt eine Stunde sp\xE4ter ab und ist doppelt so schnell.\r\n"
    "FZ3=Wann kommt der zweite Zug in Berlin an?\r\nMin=100\r\nMax=100\r\n"
    "Antwort_1=1Um 10 Uhr\r\nAntwort_2=0Um 11 Uhr\r\nAntwort_3=0Um halb 11\r\n"
    "Antwort_4=0Um 12 Uhr\r\n";

// A class's list: Windows-1252, the euro sign as byte 0x80, the blank places as written.
const char kBestList[] =
    "  64000 \x80            Lena am 12.03.2027: Erdkunde\r\n"
    "  32000 \x80           Jonas am 12.03.2027: Erdkunde\r\n"
    "  16000 \x80   Mia-Sophie K. am 05.03.2027: Erdkunde\r\n"
    "   8000 \x80            Emre am 12.03.2027: Erdkunde\r\n"
    "   4000 \x80           Hanna am 26.02.2027: Tiere\r\n"
    "   2000 \x80            Noah am 05.03.2027: Erdkunde\r\n"
    "   1000 \x80          Zeynep am 26.02.2027: Tiere\r\n"
    "   1000 \x80            Paul am 12.03.2027: Erdkunde\r\n"
    "    500 \x80           Marie am 26.02.2027: Tiere\r\n"
    "    300 \x80             Ben am 05.03.2027: Erdkunde\r\n"
    "    100 \x80         Leonie am 26.02.2027: Tiere\r\n"
    "      0 \x80 ----------\r\n      0 \x80 ----------\r\n      0 \x80 ----------\r\n"
    "      0 \x80 ----------\r\n      0 \x80 ----------\r\n      0 \x80 ----------\r\n"
    "      0 \x80 ----------\r\n      0 \x80 ----------\r\n      0 \x80 ----------\r\n"
    "      0 \x80 ----------\r\n      0 \x80 ----------\r\n      0 \x80 ----------\r\n"
    "      0 \x80 ----------\r\n      0 \x80 ----------\r\n";

// Describes a single screen of the wanted size in a JSON file and points Qt's offscreen platform
// at it through the environment. QApplication reads that variable while it is constructed, so this
// must run before it. With 96 dpi and a pixel ratio of 1 the pictures are not scaled up: a window
// filling a 1920 by 1080 screen gives a picture of that size.
void useScreen(int width, int height) {
    const QString config = QDir::temp().filePath(QStringLiteral("kwislaro-shot-screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "projector", "x": 0, "y": 0,
            "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

// One complete run of the program: the constructor starts it with the given switches, and play or
// showRanking then drives it by key presses and saves pictures. Each mode needs an instance of its
// own, because the switches are set only once, before the start.
class Photographer {
  public:
    Photographer(const QStringList& switches, QString output, QString prefix)
        : output_(std::move(output)), prefix_(std::move(prefix)) {
        // The switches have to be in place before the application is built and started. The view
        // is attached to the desktop before start, and Form1 is looked up only afterwards.
        services_.arguments = switches;
        application_ = std::make_unique<Application>(services_);
        view_ = std::make_unique<ui::qt::QtDesktopView>(application_->desktop);
        application_->start();
        window_ = view_->window(QStringLiteral("Form1"));
    }

    // Plays one continuous game, so each picture depends on all the keys before it and the steps
    // cannot be reordered freely. The numbers in the names do not follow the order of taking: 5
    // and 6 come before 4. A picture that fails to save does not stop the run; it only turns the
    // result false.
    bool play() {
        key(Qt::Key_F);
        bool ok = shoot(QStringLiteral("1-question"));
        key(answerKey(true));
        ok &= shoot(QStringLiteral("2-marked"));
        key(Qt::Key_Return);
        // Runs the timer to its end first, so that the picture shows the finished state and not a
        // step on the way.
        runTimer("Timer1");
        ok &= shoot(QStringLiteral("3-right"));
        key(Qt::Key_F);
        ok &= shoot(QStringLiteral("5-three-lines"));
        key(Qt::Key_1);
        key(Qt::Key_2);
        ok &= shoot(QStringLiteral("6-jokers-used"));
        // Deliberately a wrong field, for the picture with the winnings board.
        key(answerKey(false));
        key(Qt::Key_Return);
        runTimer("Timer2");
        ok &= shoot(QStringLiteral("4-wrong"));
        key(Qt::Key_Period);
        ok &= shoot(QStringLiteral("8-blank"));
        return ok;
    }

    // In best-list mode, the list of the class full screen.
    bool showRanking() {
        key(Qt::Key_R);
        return shoot(QStringLiteral("7-ranking"));
    }

  private:
    void key(Qt::Key key) {
        // sendEvent delivers the press at once and does not take ownership, so the event can live
        // on the stack. It goes straight to the scaled view, so keyboard focus plays no part.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_->scaledView(), &press);
        settle();
    }
    // The key the player reads on the right field, or on the one after it.
    Qt::Key answerKey(bool right) const {
        // The position must be 1 to 4, since it indexes the table below. For a wrong answer the
        // next position is taken, wrapping from 4 to 1: with the right answer at 2, true gives
        // index 1 and Key_C, false gives position 3 and Key_B.
        const int position = application_->program.game.rightPosition;
        const int chosen = right ? position : position % 4 + 1;
        static const Qt::Key keys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_B, Qt::Key_D};
        return keys[chosen - 1];
    }
    // Calls the timer's handler directly instead of waiting for real intervals, until the handler
    // disables the timer. A timer that is already off gets no call, and the limit of 400 keeps one
    // that never stops from hanging the run.
    void runTimer(const char* name) {
        platform::Control& timer = application_->form1.form[QLatin1String(name)];
        for (int i = 0; i < 400 && timer.enabled; ++i)
            application_->desktop.dispatch(timer.onTimer);
        settle();
    }
    static void settle() {
        // Handling events can post new ones, such as repaints, so several rounds are made before a
        // picture is taken.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    bool shoot(const QString& state) const {
        // Gives for example presentation-1920x1080-1-question.png. Both values go into one arg
        // call, so a percent sign in the first is not taken for a placeholder.
        const QString path =
            QDir(output_).filePath(QStringLiteral("%1-%2.png").arg(prefix_, state));
        // grab renders the widget with its children, and save picks the format from the .png
        // ending.
        if (window_->grab().save(path)) return true;
        QTextStream(stderr) << "cannot write " << path << '\n';
        return false;
    }

    QString output_;
    QString prefix_;
    // The order of these members matters: application_ is built on services_, and view_ on the
    // application's desktop. Destruction runs in reverse, so the view goes first and the services
    // last.
    platform::scripted::ScriptedServices services_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<ui::qt::QtDesktopView> view_;
    ui::qt::FormWindow* window_ = nullptr;
};

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when an input file or a picture cannot be written,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 4) {
        QTextStream(stderr) << "usage: kwislaro-screenshots WIDTH HEIGHT OUTPUT_FOLDER\n";
        return 2;
    }
    const int width = QString::fromLocal8Bit(argv[1]).toInt();
    const int height = QString::fromLocal8Bit(argv[2]).toInt();
    useScreen(width, height);
    QApplication application(argc, argv);
    ui::qt::applyLook();
    const QString output = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(output);
    const QString quizPath = QDir::temp().filePath(QStringLiteral("kwislaro-shot-quiz.txt"));
    QFile quiz(quizPath);
    if (!quiz.open(QIODevice::WriteOnly) || quiz.write(kQuestions) < 0) return 1;
    // Closing flushes the questions to disk before the program under the camera opens them by
    // path.
    quiz.close();
    const QString prefix = QStringLiteral("presentation-%1x%2").arg(width).arg(height);
    // These go to the program through its scripted services, not through argv, and the ranking run
    // below reuses them with one switch more.
    const QStringList game = {QStringLiteral("/D") + quizPath, QStringLiteral("/V")};
    bool ok = Photographer(game, output, prefix).play();

    const QString listFolder = QDir::temp().filePath(QStringLiteral("kwislaro-shot-list"));
    QDir().mkpath(listFolder);
    QFile list(QDir(listFolder).filePath(QStringLiteral("QZBestenliste.TXT")));
    if (!list.open(QIODevice::WriteOnly) || list.write(kBestList) < 0) return 1;
    list.close();
    // The right side of &= is evaluated even if the first run failed, so the ranking is
    // photographed either way. The first Photographer is already destroyed by then, as it was a
    // temporary.
    ok &= Photographer(game + QStringList{QStringLiteral("/B01") + listFolder}, output, prefix)
              .showRanking();
    return ok ? 0 : 1;
}
