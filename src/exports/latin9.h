#pragma once

#include <QByteArray>
#include <QString>

// `texte` in ISO 8859-15 (Latin-9), which Qt's converters do not offer: Latin-1 but for
// eight places, among them "€" at 0xA4 and "œ" at 0xBD. A character the set cannot hold
// becomes "?".
QByteArray enLatin9(const QString& texte);
