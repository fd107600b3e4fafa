/*
 * Doubles each ampersand, so that Qt shows "R&&D" as "R&D" instead of taking the D as a shortcut.
 */
#include "mnemonic.h"

QString EscapeMnemonic(const QString &text)
{
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
