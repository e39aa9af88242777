#pragma once

#include <QString>

// Where the link label leads: the KWISLARO_HANDBOOK setting when given, otherwise the
// handbook installed with the program, otherwise the copy a build tree keeps beside it.
QString handbookAddress();
