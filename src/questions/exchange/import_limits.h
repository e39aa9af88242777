#pragma once

#include <QByteArray>
#include <optional>

#include "questions/check/finding.h"
#include "questions/exchange/exchange_formats.h"

namespace exchange {

// What the readers of the learning platform's formats take at most. Far beyond any
// question bank a class uses, and low enough that a wrong file is refused at once instead
// of being read for minutes. A file beyond them is refused whole, with a finding that says
// which limit it passed (and where); the XML reader also limits its nesting
// (learning_platform_xml_reader.cpp).
inline constexpr qsizetype kLargestImportFile = qsizetype(16) << 20;  // 16 MB
// GIFT and Aiken are read line by line; XML may well be one long line.
inline constexpr qsizetype kLongestImportLine = qsizetype(64) << 10;  // 64 KB

// The error for a file of format beyond these limits; nothing when it is within them.
std::optional<questions::check::Finding> importLimitPassed(ExchangeFormat format,
                                                           const QByteArray& bytes);

}  // namespace exchange
