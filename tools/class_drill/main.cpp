// The class mode on the real program, offscreen on a projector of 1920 x 1080, driven line
// by line from standard input, so a browser test plays the teacher while real pages play
// the class. Every command answers with one line on standard output:
//   start PORT | typed | playalong | key LETTER | mark right|wrong | state | shot FILE | quit
// "key" presses a presenter key (F, 1, 3, S, K, R, Return ...); "state" prints the class's
// counts and what the projector's bars show, as JSON.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

#include "../common/input_lines.h"
#include "platform/scripted/scripted_services.h"
#include "ui/application.h"
#include "ui/qt/classroom/class_server.h"
#include "ui/qt/form_window.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/scaled_client_view.h"

namespace {

// Windows-1252, as question files are.
const char kQuestions[] =
    "[Thema]\r\nThema=Erdkunde\r\nFragen=2\r\nAutor=Frau Meier\r\n\r\n"
    "[1]\r\nFZ1=Welcher See grenzt an Deutschland, \xD6sterreich und die Schweiz?\r\nFZ2=\r\n"
    "FZ3=\r\nMin=0\r\nMax=0\r\nAntwort_1=1Bodensee\r\nAntwort_2=0Chiemsee\r\n"
    "Antwort_3=0Gardasee\r\nAntwort_4=0M\xFCritz\r\n"
    "[2]\r\nFZ1=Wie hei\xDFt der l\xE4ngste Fluss, der nur durch Deutschland flie\xDFt?\r\nFZ2=\r\n"
    "FZ3=\r\nMin=100\r\nMax=100\r\nAntwort_1=1Weser\r\nAntwort_2=0Rhein\r\n"
    "Antwort_3=0Donau\r\nAntwort_4=0Elbe\r\n";

// The screen shows positions 1, 3, 2, 4 as A, B, C, D.
const Qt::Key kKeyOfPosition[] = {Qt::Key_A, Qt::Key_C, Qt::Key_B, Qt::Key_D};

// Owns the whole program under test and turns command lines into actions on it. Commands that act
// on the program call settle before they answer, so the next command meets the result of the one
// before.
class Drill {
  public:
    // The order matters: the quiz file is written and closed before the program starts with its
    // path as an argument, and the network is attached before start. Needs a living QApplication,
    // as it creates windows.
    explicit Drill(const QString& folder) {
        const QString quiz = QDir(folder).filePath(QStringLiteral("quiz.txt"));
        QFile file(quiz);
        // Opened without the Text flag, so the Windows-1252 bytes and the CR LF line ends reach
        // the disk unchanged.
        if (file.open(QIODevice::WriteOnly)) file.write(kQuestions);
        file.close();
        services_.arguments = {QStringLiteral("/D") + quiz, QStringLiteral("/J"),
                               QStringLiteral("/V")};
        application_ = std::make_unique<Application>(services_);
        view_ = std::make_unique<ui::qt::QtDesktopView>(application_->desktop);
        // The window is looked up at each call, because window_ is not set yet when this function
        // is handed over; it yields null while there is no such window.
        server_ = std::make_unique<ui::qt::ClassServer>(application_->desktop, [this] {
            ui::qt::FormWindow* game = view_->window(QStringLiteral("Form1"));
            return game ? game->clientArea() : nullptr;
        });
        application_->classroom.useNetwork(server_.get());
        application_->start();
        window_ = view_->window(QStringLiteral("Form1"));
    }

    // Words are split at spaces and their number must fit, so "key" alone or a shot path
    // containing a space ends in "error unknown command". The answer carries no line break; main
    // adds it.
    QString run(const QString& line) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) return QStringLiteral("error empty");
        const QString& command = words[0];
        ClassroomMode& mode = application_->classroom;
        if (command == u"start" && words.size() == 2) {
            // A port that is not a number becomes 0 through toInt. Success is judged by running()
            // after the events have settled, and the answer gives the address and PIN that pages
            // need to join.
            application_->desktop.dispatch([&] { mode.start(words[1].toInt()); });
            settle();
            if (!mode.running()) return QStringLiteral("error not started");
            return QStringLiteral("ok %1 %2").arg(mode.address(), mode.session()->pin());
        }
        if (command == u"typed") {
            click(QStringLiteral("EigeneNamen1"));
            return QStringLiteral("ok");
        }
        if (command == u"playalong") {
            click(QStringLiteral("AlleSpielenMit1"));
            return QStringLiteral("ok");
        }
        if (command == u"key" && words.size() == 2) {
            // Return is the one key spelled out; otherwise only the first character counts. Qt's
            // codes for Latin capitals and digits equal their Unicode values, so "f" becomes
            // U+0046, which is Qt::Key_F.
            key(words[1] == u"Return" ? Qt::Key_Return
                                      : Qt::Key(words[1].at(0).toUpper().unicode()));
            return QStringLiteral("ok");
        }
        if (command == u"mark" && words.size() == 2) {
            const int right = application_->program.game.rightPosition;
            // The wrong choice is the position after the right one, wrapping round: 2 gives 3, and
            // 4 gives 1. It can never equal the right one.
            const int position = words[1] == u"right" ? right : right % 4 + 1;
            // Positions count from 1 and the table from 0. Right position 3 reads index 2 and
            // presses B, the letter shown there.
            key(kKeyOfPosition[position - 1]);
            return QStringLiteral("ok");
        }
        if (command == u"state") return QStringLiteral("ok ") + state();
        if (command == u"shot" && words.size() == 2) {
            settle();
            return window_->grab().save(words[1]) ? QStringLiteral("ok")
                                                  : QStringLiteral("error cannot write");
        }
        return QStringLiteral("error unknown command");
    }

  private:
    // Calls the control's handler directly inside a dispatch, without a mouse event, so the
    // control's place on the screen plays no part.
    void click(const QString& name) {
        platform::Control& control = application_->form1.form[name];
        application_->desktop.dispatch([&control] { control.onClick(); });
        settle();
    }
    // Sent straight to the view, so the press arrives even if the offscreen window has no keyboard
    // focus. sendEvent returns after delivery; settle then handles what the key set off.
    void key(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window_->scaledView(), &press);
        settle();
    }
    // Handling an event can post further ones, hence several passes. The fixed number keeps a
    // steady stream of events from blocking the drill, but timers due later are not waited for.
    static void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // Without a session, joined is 0, counts is an empty array and pollOpen is missing. Compact
    // JSON escapes line breaks inside captions, which keeps the answer on one line.
    QString state() {
        QJsonObject result;
        platform::Form& form = application_->form1.form;
        classroom::ClassSession* session = application_->classroom.session();
        result.insert(QStringLiteral("joined"), session ? session->joinedCount() : 0);
        QJsonArray counts;
        if (session) {
            for (const int count : session->counts()) counts.append(count);
            result.insert(QStringLiteral("pollOpen"), session->poll().open);
        }
        result.insert(QStringLiteral("counts"), counts);
        result.insert(QStringLiteral("barsShown"), form[QStringLiteral("Klasse_Balken")].visible);
        result.insert(QStringLiteral("barsTitle"),
                      form[QStringLiteral("Klasse_Balken_Titel")].caption);
        QJsonObject shares;
        for (const char* letter : {"A", "B", "C", "D"}) {
            const platform::Control& share =
                form[QStringLiteral("Klasse_Anteil_") + QLatin1String(letter)];
            // Hidden shares are left out, so a reader can tell a letter without a bar from one
            // whose caption shows zero.
            if (share.visible) shares.insert(QLatin1String(letter), share.caption);
        }
        result.insert(QStringLiteral("shares"), shares);
        result.insert(QStringLiteral("names"), form[QStringLiteral("Klasse_Namen")].caption);
        return QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact));
    }

    // Members are destroyed in reverse order: the server and the view go before the Application
    // whose desktop they were given, and the services go last.
    platform::scripted::ScriptedServices services_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<ui::qt::QtDesktopView> view_;
    std::unique_ptr<ui::qt::ClassServer> server_;
    ui::qt::FormWindow* window_ = nullptr;
};

// Must run before the QApplication is created, because Qt chooses its platform plugin from this
// variable at that moment. The file is closed on return, so its content is on disk by then.
void useProjectorScreen(const QString& folder) {
    const QString config = QDir(folder).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": 1920,
            "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is destroyed last: the folder with the quiz and screen files
    // outlives the drill.
    QTemporaryDir folder;
    useProjectorScreen(folder.path());
    QApplication application(argc, argv);
    ui::qt::applyLook();
    Drill drill(folder.path());
    QTextStream out(stdout);
    out << "ready" << Qt::endl;
    // Declared after drill and out, which its callback refers to, so it is gone before them.
    // Qt::endl flushes each answer, so a driver waiting on a pipe gets it at once.
    const auto input =
        readInputLines([&](const QString& line) { out << drill.run(line) << Qt::endl; });
    return QApplication::exec();
}
