/*
 * Calls QFontDatabase::families() on a thread for its side effect; the returned list is dropped.
 */
#include "ui/qt/font_database_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui::qt {

FontDatabaseWarmUp::FontDatabaseWarmUp() : worker_([] { QFontDatabase::families(); }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
    worker_.join();
}

}  // namespace ui::qt
