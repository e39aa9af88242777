// Program start: the game window, then the hidden designer, then the event loop until the
// game window closes.
#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "forms/design_constants.h"
#include "ui/application.h"
#include "ui/qt/built_in_picture.h"
#include "ui/qt/classroom/class_server.h"
#include "ui/qt/form_window.h"
#include "ui/qt/look.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/qt_sheet_output.h"
#include "ui/qt/qt_table_output.h"
#include "ui/qt/qt_undo_history.h"
#include "ui/qt/translations.h"

int main(int argc, char** argv) {
    // The parameters as given, before Qt takes out the options it knows.
    QStringList parameters;
    for (int i = 1; i < argc; ++i) parameters << QString::fromLocal8Bit(argv[i]);
    QApplication qtApplication(argc, argv);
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
    ui::qt::QtTableOutput rankingOutput;
    Application application(services);
    application.form2.useUndoHistory(designerHistory);
    application.form2.useSheetOutput(sheetOutput);
    application.form1.useTableOutput(rankingOutput);
    ui::qt::QtDesktopView view(application.desktop);
    services.beforeModal = [&view] { view.sync(); };
    sheetOutput.beforeModal = services.beforeModal;
    rankingOutput.beforeModal = services.beforeModal;
    ui::qt::ClassServer classServer(application.desktop, [&view, &application] {
        ui::qt::FormWindow* game = view.window(application.form1.form.name());
        return game ? game->clientArea() : nullptr;
    });
    application.classroom.useNetwork(&classServer);
    application.start();
    if (application.desktop.ended()) return 0;
    return QApplication::exec();
}
