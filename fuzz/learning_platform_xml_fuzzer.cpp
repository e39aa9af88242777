// Feeds arbitrary bytes to the reader, then writes what it took and reads that back.
#include <cstddef>
#include <cstdint>

#include "exchange_fuzz_checks.h"
#include "questions/exchange/learning_platform_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const exchange::ImportedQuestions imported = exchange::readLearningPlatformXml(content);
    fuzz_support::checkImportedQuestions(imported);
    const exchange::ImportedQuestions again =
        exchange::readLearningPlatformXml(exchange::writeLearningPlatformXml(imported.set).bytes);
    fuzz_support::checkSameQuestions(imported.set, again.set);
    return 0;
}
