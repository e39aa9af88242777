/*
 * Makes ProgramStyle, built on Qt's Fusion, the application's style; without Fusion the current
 * style stays.
 */
#include "ui/qt/look.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/qt/program_style.h"

namespace ui::qt {

void applyLook() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new ProgramStyle(fusion));
    }
}

}  // namespace ui::qt
