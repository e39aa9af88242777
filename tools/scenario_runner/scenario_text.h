#pragma once

#include <QByteArray>
#include <QString>

#include "platform/control.h"
#include "scenario_tokens.h"

// Small pieces the scenario runner's set-up, actions and checks share.
namespace scenario_text {

inline constexpr long long kDay = 24LL * 3600 * 1000;

// Line breaks of any form (CR LF, CR, LF) as LF.
QString normalizeLineBreaks(QString text);
// A text as a scenario would write it, quoted and escaped.
QString quoted(const QString& text);
// Bytes as a scenario would write them, with \xHH for bytes outside printable ASCII.
QString showBytes(const QByteArray& bytes);
// Throw std::runtime_error on a malformed word.
int toNumber(const Token& token);
platform::Rgb parseColor(const QString& text);

}  // namespace scenario_text
