#pragma once

namespace platform {

// A pause of 10 to 60 ms, at random, before another attempt at something another computer
// holds: long enough for a file server to finish what it does, and different on every
// computer so that they do not meet again at the same moment.
void pauseBeforeRetry();

}  // namespace platform
