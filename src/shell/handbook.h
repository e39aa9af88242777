#pragma once

#include <QString>

// Where the link label leads: the KWISLARO_HANDBOOK setting when given, otherwise the
// handbook installed beside the program, otherwise the one in the source tree.
QString handbookAddress();
