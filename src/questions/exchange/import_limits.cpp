/*
 * Measures an import against its limits and gives a finding for the first one passed. The total
 * size counts for every format, the length of single lines only for GIFT and Aiken.
 */
#include "questions/exchange/import_limits.h"

namespace exchange {

using questions::check::Finding;
using questions::check::Severity;

std::optional<Finding> importLimitPassed(ExchangeFormat format, const QByteArray& bytes) {
    if (bytes.size() > kLargestImportFile) {
        return Finding{0, 0, Severity::error,
                       QStringLiteral("Die Datei ist größer als %1 MB; es wurde nichts übernommen.")
                           .arg(kLargestImportFile >> 20)};
    }
    if (format != ExchangeFormat::gift && format != ExchangeFormat::aiken) return std::nullopt;
    int line = 1;
    qsizetype start = 0;
    // Runs one step past the last byte, so that a last line without a line end is measured too.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const bool end = i == bytes.size() || bytes[i] == '\n' || bytes[i] == '\r';
        if (!end) continue;
        if (i - start > kLongestImportLine) {
            return Finding{line, 0, Severity::error,
                           QStringLiteral("Die Zeile ist länger als %1 KB; es wurde nichts "
                                          "übernommen.")
                               .arg(kLongestImportLine >> 10)};
        }
        // CR LF is one line end; counted as two, it would put later line numbers too high.
        if (i < bytes.size() && bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        ++line;
        start = i + 1;
    }
    return std::nullopt;
}

}  // namespace exchange
