// Program start: the game window, then the hidden designer, then the event loop until the
// game window closes.
#include <QApplication>

#include "ui/application.h"
#include "ui/qt/qt_desktop_view.h"
#include "ui/qt/qt_services.h"
#include "ui/qt/translations.h"

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kwislaro"));
    installGermanTranslations(qtApplication);

    QtServices services;
    Application application(services);
    QtDesktopView view(application.desktop);
    services.beforeModal = [&view] { view.sync(); };
    application.start();
    if (application.desktop.ended()) return 0;
    return QApplication::exec();
}
