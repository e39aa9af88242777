#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <array>

// The application icon for the desktop's menus: the product emblem at every size of the
// icon theme, and once as a scalable drawing.
namespace icons {

inline constexpr std::array<int, 9> kSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

QImage appIcon(int size);

// An SVG document of the emblem, drawn from the same geometry as the pictures.
QByteArray scalableAppIcon();

// Writes "icons/kwislaro-SIZE.png" for every size and "icons/kwislaro.svg" into the folder.
bool writeAppIcons(const QDir& folder);

}  // namespace icons
