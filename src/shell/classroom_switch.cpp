/*
 * Turns the switch's text into switchPort, or throws and leaves the old port in place.
 */
#include "shell/classroom_switch.h"

#include "platform/errors.h"
#include "platform/integer_conversion.h"

void applyClassroomSwitch(ClassroomSettings& settings, const QString& value) {
    if (value.trimmed().isEmpty()) {
        settings.switchPort = ClassroomSettings::kDefaultPort;
        return;
    }
    const int port = platform::toInteger(value);
    if (port < 1 || port > 65535) {
        throw platform::Error(QStringLiteral("'%1' ist keine gültige Portnummer.").arg(value));
    }
    settings.switchPort = port;
}

void resetClassroomSwitch(ClassroomSettings& settings) {
    // 0 lies outside the accepted 1 to 65535, so it cannot be confused with a given port.
    settings.switchPort = 0;
}
