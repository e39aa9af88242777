#pragma once

#include <QString>
#include <chrono>

namespace platform {

// Whether the folder lies on a share whose client may answer from a cache of its own: "no
// such file" for a while after it last looked (3 s by default on one client, 5 s on
// another), so a file another computer made just now may look missing.
bool isOnNetworkShare(const QString& folder);

// How long such an answer may be kept; zero for a local folder.
std::chrono::milliseconds missingAnswerLifetime(const QString& folder);

}  // namespace platform
