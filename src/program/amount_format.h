#pragma once

#include <QString>
#include <cstdint>

// An amount in whole euros with "." before the last three digits and, once the text is longer
// than seven characters, before its last seven: 1000000 gives "1.000.000".
QString FormatAmount(std::int32_t amount);
