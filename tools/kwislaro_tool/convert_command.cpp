#include "convert_command.h"

int runConvertCommand(const QStringList& /*arguments*/, QTextStream& /*out*/, QTextStream& err) {
    err << QStringLiteral("convert: noch nicht verfügbar") << Qt::endl;
    return 2;
}
