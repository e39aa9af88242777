/*
 * Loads Qt's base German catalogue from Qt's own translations folder; the application becomes the
 * translator's parent and so deletes it at the end.
 */
#include "ui/qt/translations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui::qt {

bool installGermanTranslations(QApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

}  // namespace ui::qt
