// Program start: the game window, then the hidden designer, then the event loop until the
// game window closes.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <optional>

#include "forms/design_constants.h"
#include "forms/form1_design.h"
#include "questions/prefetched_question_file.h"
#include "shell/switches.h"
#include "ui/application.h"
#include "ui/qt/built_in_picture.h"
#include "ui/qt/first_frame_exit.h"
#include "ui/qt/font_database_warm_up.h"
#include "ui/qt/form_window.h"
#include "ui/qt/look.h"
#include "ui/qt/pictures_decoded_ahead.h"
#include "ui/qt/pictures_shown_at_start.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/qt_sheet_output.h"
#include "ui/qt/qt_undo_history.h"
#include "ui/qt/translations.h"

int main(int argc, char** argv) {
    // The parameters as given, before Qt takes out the options it knows.
    QStringList parameters;
    for (int i = 1; i < argc; ++i) parameters << QString::fromLocal8Bit(argv[i]);
    QApplication qtApplication(argc, argv);
    // The question file is read on a thread of its own while the windows are built; the
    // start-up takes the result when it loads that file. Not before the application object:
    // Qt takes the thread that makes its first object for the main thread.
    std::optional<PrefetchedQuestionFile> prefetched;
    if (const auto fileName = questionFileSwitch(parameters)) prefetched.emplace(*fileName);
    // The fonts on the system and the game window's pictures are read while the windows are
    // built.
    const ui::qt::FontDatabaseWarmUp fontDatabase;
    ui::qt::PicturesDecodedAhead pictures([] {
        // The design alone tells which pictures: it is not kept.
        platform::Form gameDesign(QStringLiteral("Form1"));
        designForm1(gameDesign);
        const QScreen* screen = QGuiApplication::primaryScreen();
        return ui::qt::builtInPicturesShownAtStart(gameDesign,
                                                   screen ? screen->devicePixelRatio() : 1.0);
    }());
    QApplication::setApplicationName(kProgramTitle);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kwislaro.Kwislaro"));
    QApplication::setWindowIcon(QIcon(
        QPixmap::fromImage(ui::qt::decodeBuiltInPicture(QStringLiteral(":/assets/icon.png")))));
    // Only the program's own data decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::qt::installGermanTranslations(qtApplication);
    ui::qt::applyLook();

    ui::qt::QtServices services(parameters);
    // The designer's undo stack and printing outlive the windows that use them.
    ui::qt::QtUndoHistory designerHistory;
    ui::qt::QtSheetOutput sheetOutput;
    Application application(services);
    application.form2.useUndoHistory(designerHistory);
    application.form2.useSheetOutput(sheetOutput);
    if (prefetched) application.form1.usePrefetchedQuestionFile(*prefetched);
    ui::qt::QtDesktopView view(application.desktop);
    services.beforeModal = [&view] { view.sync(); };
    sheetOutput.beforeModal = services.beforeModal;
    if (QWidget* game = view.window(application.form1.form.name())) {
        ui::qt::quitAfterFirstFrameIfAsked(*game);
    }
    application.start();
    if (application.desktop.ended()) return 0;
    return QApplication::exec();
}
