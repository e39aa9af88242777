#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace classroom {

// A friendly name for a phone, an adjective and an animal ("Flinker Fuchs"), none of the
// taken ones (compared as namesEqual does); with every pair taken a number is added.
QString generatedName(const std::function<std::uint32_t(std::uint32_t)>& randomBelow,
                      const std::function<bool(const QString&)>& isTaken);

// A name a pupil typed, trimmed; or why it is refused, in German: empty, longer than
// maxLength characters, or holding a character that is not printable.
struct TypedName {
    QString name;
    QString refusal;  // empty when the name is good
};
TypedName checkTypedName(const QString& typed, int maxLength);

// Two names are the same for the class when they differ only in case.
bool namesEqual(const QString& a, const QString& b);

}  // namespace classroom
