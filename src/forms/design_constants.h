#pragma once

#include <QString>

// The program's name: the game window's title and the start of every other caption.
inline const QString kProgramTitle = QStringLiteral("Kwislaro");

// The game window's client area, the picture above its button band, and the help memos,
// which cover a window but for a one-pixel margin.
inline constexpr int kGameWindowWidth = 800;
inline constexpr int kGameWindowHeight = 600;
inline constexpr int kBackgroundHeight = 480;
inline constexpr int kHelpMemoWidth = 798;
