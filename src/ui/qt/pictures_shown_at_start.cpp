/*
 * Collects the variant paths of a form's visible image controls whose picture is built in, in the
 * order the form lists them.
 */
#include "ui/qt/pictures_shown_at_start.h"

#include "ui/qt/picture_variants.h"

namespace ui::qt {

QStringList builtInPicturesShownAtStart(const platform::Form& form, qreal screenScale) {
    QStringList paths;
    for (const platform::Control& control : form.controls()) {
        if (control.kind != platform::ControlKind::Image || !control.visible) continue;
        if (!isBuiltInPicture(control.picture)) continue;
        const QString path =
            variantPath(control.picture, variantScaleFor(control.picture, screenScale));
        // Two controls may show the same picture; it is listed once.
        if (!paths.contains(path)) paths << path;
    }
    return paths;
}

}  // namespace ui::qt
