#include "ui/qt/look.h"

#include <QApplication>
#include <QStyleFactory>

#include "ui/qt/program_style.h"

namespace ui::qt {

void applyLook(QApplication& application) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new ProgramStyle(fusion));
    }
    // Fonts stay the controls' own: the sheet sets only frames and colours.
    application.setStyleSheet(QStringLiteral(
        "QPushButton {"
        "  color: #0B1E5B;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #DCE2F0);"
        "  border: 2px solid #E1BC3E; border-radius: 6px; padding: 0px 2px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 #FFFDF3, stop:1 #F6E7B0); }"
        "QPushButton:pressed { background: #E1BC3E; }"
        "QPushButton:focus { border-color: #F5D76E; }"
        "QPushButton:disabled { color: #7A7F8C; border-color: #A9ADB8; background: #E4E6EB; }"));
}

}  // namespace ui::qt
