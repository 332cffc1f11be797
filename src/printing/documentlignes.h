#pragma once

#include <QStringList>

class Surface;

// A plain document: `lignes` one under the other from the top-left margin, the first one as
// a bold title, an empty line as a gap of one line; a line that would cross the bottom
// margin starts the next sheet.
void composerLignes(Surface& feuille, const QStringList& lignes);
