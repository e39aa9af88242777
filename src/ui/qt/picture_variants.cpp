/*
 * Picks the file of a picture that suits a device scale, falling back to smaller variants where
 * one does not exist.
 */
#include "ui/qt/picture_variants.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace ui::qt {

bool isBuiltInPicture(const QString& path) {
    return path.startsWith(QLatin1String(":/"));
}

int variantScaleFor(const QString& path, qreal scale) {
    if (!isBuiltInPicture(path)) return 1;
    // Rounds up with a small tolerance: 1.005 gives 1, 1.25 gives 2, and 4 is capped at 3. Scale 1
    // is returned without checking that the file exists.
    int wanted = std::clamp(static_cast<int>(std::ceil(scale - 0.01)), 1, kLargestVariant);
    while (wanted > 1 && !QFile::exists(variantPath(path, wanted))) --wanted;
    return wanted;
}

QString variantPath(const QString& path, int scale) {
    if (scale == 1) return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

}  // namespace ui::qt
