/*
 * Makes the PIN of a class and computes the wait after wrong ones; the functions share no state,
 * so the count of wrong tries comes from the caller.
 */
#include "classroom/join_pin.h"

#include <QtGlobal>
#include <algorithm>

namespace classroom {

namespace {

bool isFourDigits(const QString& text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

QString newJoinPin(const std::function<std::uint32_t(std::uint32_t)>& randomBelow) {
    const QString fixed = qEnvironmentVariable("KWISLARO_KLASSE_PIN");
    if (isFourDigits(fixed)) return fixed;
    // 1000..9999: a PIN never starts with 0, which some phones' number fields drop.
    return QString::number(1000 + randomBelow(9000));
}

std::int64_t wrongPinWait(int wrongTries) {
    if (wrongTries <= 0) return 0;
    // At most five doublings: try 1 waits 500 ms, try 3 waits 2000, and from try 6 on it stays at
    // 16000.
    const int doublings = std::min(wrongTries - 1, 5);
    return std::int64_t{500} << doublings;
}

}  // namespace classroom
