// Feeds arbitrary bytes to the reader, then writes what it took and reads that back.
#include <cstddef>
#include <cstdint>

#include "exchange_fuzz_checks.h"
#include "questions/exchange/gift_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const exchange::ImportedQuestions imported = exchange::readGift(content);
    fuzz_support::checkImportedQuestions(imported);
    const exchange::ImportedQuestions again =
        exchange::readGift(exchange::writeGift(imported.set).bytes);
    fuzz_support::checkSameQuestions(imported.set, again.set);
    return 0;
}
