#pragma once

#include <QString>
#include <QStringList>

#include "platform/form.h"

// Small builders for the two window designs, so each design reads like a form file.
namespace forms::detail {

inline constexpr platform::Rgb kBlack = 0x000000;
inline constexpr platform::Rgb kWhite = 0xFFFFFF;
inline constexpr platform::Rgb kButtonFace = 0xF0F0F0;
inline constexpr platform::Rgb kYellow = 0xFFFF00;
inline constexpr platform::Rgb kRed = 0xFF0000;
inline constexpr platform::Rgb kDeepBlue = 0x0B1E5B;

// Adds a control of that kind at its place and returns it for the remaining properties.
platform::Control& addControl(platform::Form& form, const QString& name, platform::ControlKind kind,
                              int left, int top, int width, int height);

platform::Control& addMenu(platform::Form& form, const QString& name, const QString& caption);
platform::Control& addMenuItem(platform::Form& form, const QString& name,
                               const platform::Control& parent, const QString& caption);
// A menu item that shows its key beside its caption ("F11").
platform::Control& withKeyShown(platform::Control& item, const QString& key);
// Timers start stopped: the game starts them when it needs them.
platform::Control& addTimer(platform::Form& form, const QString& name, int interval);

platform::Font fontInPixels(const QString& name, int pixelHeight, unsigned style = 0,
                            platform::Rgb color = kBlack);
platform::Font fontInPoints(const QString& name, int points, unsigned style = 0,
                            platform::Rgb color = kBlack);

// A hidden, read-only help text that covers the window when shown; every line of lines
// ends with a line break.
platform::Control& addHelpMemo(platform::Form& form, const QString& name, int height,
                               const QStringList& lines, const platform::Font& font);

// One of four controls by answer position 1 to 4 (components A to D).
platform::Control& pickByPosition(int position, platform::Control& a, platform::Control& b,
                                  platform::Control& c, platform::Control& d);

// A click field or hidden press field: drawn with neither pen nor fill.
void makeInvisibleShape(platform::Control& shape);

}  // namespace forms::detail
