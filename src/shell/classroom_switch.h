#pragma once

#include <QString>

#include "program/classroom_settings.h"

// The A switch (Abstimmung): the class mode starts at start-up on the port given, 8642
// without one. A value that is no port stops the start-up as any unusable switch does.
void applyClassroomSwitch(ClassroomSettings& settings, const QString& value);
void resetClassroomSwitch(ClassroomSettings& settings);
