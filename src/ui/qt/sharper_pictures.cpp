/*
 * Registers the linked-in resource data with Qt; the static's initialisation runs once, and
 * concurrent first callers wait for it.
 */
#include "ui/qt/sharper_pictures.h"

#include <QResource>

extern "C" const unsigned char kwislaroSharperPictures[];

namespace ui::qt {

void useSharperPictures() {
    static const bool registered = QResource::registerResource(kwislaroSharperPictures);
    (void)registered;
}

}  // namespace ui::qt
