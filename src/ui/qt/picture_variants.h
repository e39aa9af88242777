#pragma once

#include <QString>

namespace ui::qt {

// A built-in picture (":/...") comes in variants drawn at 1, 2 and 3 times its size
// ("name@2x.png"); a user's file is what it is.
constexpr int kLargestVariant = 3;

bool isBuiltInPicture(const QString& path);
// The largest variant there is up to what a device scale calls for (1 for a user's file).
int variantScaleFor(const QString& path, qreal scale);
QString variantPath(const QString& path, int scale);

}  // namespace ui::qt
