#pragma once

namespace platform {

// Waits until what was written through an open file descriptor has reached the disk.
// Returns 0, or the system's errno when the data could not be made durable.
int syncToDisk(int fileDescriptor);

}  // namespace platform
