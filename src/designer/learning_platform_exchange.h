#pragma once

#include <QString>

#include "designer/designer_context.h"
#include "platform/services.h"
#include "questions/exchange/exchange_formats.h"

namespace designer {

// Importieren of a file of the learning platform (GIFT, XML or Aiken, told by its name or
// content): its questions go behind the last one, the last of them is shown, and what was left
// out or changed is told. False, touching nothing, for a question file of our own or a file
// that cannot be read; the designer's own import takes those.
bool importLearningPlatformFile(DesignerContext& context, const QString& fileName);

// The save dialog of an export for the learning platform, proposing the question file's name
// with the format's extension (an Aiken file is "NAME-aiken.txt", never the question file).
platform::FileDialogOptions learningPlatformSaveDialog(exchange::ExchangeFormat format,
                                                       const QString& questionFileName);

// Writes positions 1 to questionCount to the chosen file and tells how many went in and which
// could not. The question file itself is never the target; a file that cannot be written
// stays as it was and platform::InputOutputError names it.
void exportForLearningPlatform(DesignerContext& context, exchange::ExchangeFormat format,
                               const QString& chosen);

}  // namespace designer
