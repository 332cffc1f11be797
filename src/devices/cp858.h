#pragma once

#include <QByteArray>
#include <QString>

// A text in code page 858, the receipt printers' Western European page: code page 850
// with "€" at 0xD5. "œ" and "Œ", which the page lacks, become "oe" and "OE"; the
// typographic apostrophe and the blanks that amounts carry become their plain forms;
// control characters and any other character the page lacks become "?", so that no
// text can slip a printer command in.
QByteArray enCp858(const QString& texte);
