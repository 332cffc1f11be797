#pragma once

#include <QByteArrayView>
#include <QString>

// The one rule for text bytes that come from outside (a settings file, a server's answer,
// a metafile's text): valid UTF-8 is read as UTF-8; anything else was written by an older
// tool in the 8-bit Windows code page, Windows-1252, and is read as such.
QString decoderTexte(QByteArrayView octets);

// `octets` read as Windows-1252: Latin-1, except the printable signs it places between
// 0x80 and 0x9F (0x80 is "€", 0x9C "œ"); its five unused codes stay the control codes of
// the same value.
QString texteWindows1252(QByteArrayView octets);
