#pragma once

#include <cstdint>

namespace classroom {

// The limits of one class. The number of phones is the teacher's setting; the rest protect
// the teacher's computer from a pupil's script.
struct ClassLimits {
    int maxPhones = 500;
    int socketsPerPhone = 2;
    // Sockets that have not joined yet; a class joining at once fits, a flood does not.
    int maxWaitingSockets = 600;
    int maxMessageBytes = 1024;
    int maxNameLength = 20;
    // An audience vote closes by itself after this long.
    std::int64_t voteMilliseconds = 30000;
    // A socket that has not joined after this long is closed.
    std::int64_t joinMilliseconds = 10000;
};

}  // namespace classroom
