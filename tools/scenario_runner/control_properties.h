#pragma once

#include <QString>
#include <optional>

#include "platform/form.h"
#include "platform/services.h"

// A control's property as the scenarios name and write it; nothing for an unknown property.
std::optional<QString> controlProperty(const platform::Control& control, const QString& property,
                                       platform::Services& services);
std::optional<QString> formProperty(const platform::Form& form, const QString& property);

QString colorText(platform::Rgb color);
QString fontStyleText(unsigned style);
