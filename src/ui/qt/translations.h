#pragma once

class QApplication;

namespace ui::qt {

// Installs Qt's own German texts, so standard buttons read "Ja", "Nein", "Abbrechen".
// False when they are not installed; the program then runs with Qt's English ones.
bool installGermanTranslations(QApplication& application);

}  // namespace ui::qt
