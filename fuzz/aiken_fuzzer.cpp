// Feeds arbitrary bytes to the reader, then writes what it took and reads that back: Aiken
// keeps every question and its right answer, though not its line breaks or prize range.
#include <cstddef>
#include <cstdint>

#include "exchange_fuzz_checks.h"
#include "questions/exchange/aiken_format.h"

namespace {

int rightPosition(const Frage& question) {
    for (int k = 1; k <= Answers::kCount; ++k) {
        if (question.Antwort[k].startsWith(u'1')) return k;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const exchange::ImportedQuestions imported = exchange::readAiken(content);
    fuzz_support::checkImportedQuestions(imported);
    const exchange::ImportedQuestions again =
        exchange::readAiken(exchange::writeAiken(imported.set).bytes);
    const std::vector<Frage>& first = imported.set.questions;
    const std::vector<Frage>& second = again.set.questions;
    if (first.size() != second.size()) std::abort();
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (rightPosition(first[i]) != rightPosition(second[i])) std::abort();
    }
    return 0;
}
