/*
 * Sleeps the calling thread; bounded(51) yields 0 to 50, added to 10.
 */
#include "platform/retry_pause.h"

#include <QRandomGenerator>
#include <QThread>

namespace platform {

void pauseBeforeRetry() {
    QThread::msleep(10 + QRandomGenerator::global()->bounded(51));
}

}  // namespace platform
