#pragma once

#include <QString>

namespace ui::qt {

// The host part of the address phones open: KWISLARO_KLASSE_ADRESSE when set (a computer
// in several networks), else the first private IPv4 address of an interface that is up,
// else any IPv4 address that is not a loopback one, else 127.0.0.1.
QString lanAddress();

}  // namespace ui::qt
