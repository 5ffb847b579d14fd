#include "core/numeric.h"

bool isNumeric(const QString &text)
{
    bool ok = false;
    QString(text).remove(QLatin1Char(',')).trimmed().toDouble(&ok);
    return ok;
}
