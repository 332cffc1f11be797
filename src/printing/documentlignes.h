#pragma once

#include <QStringList>

class Surface;

// A plain document on one sheet: `lignes` one under the other from the top-left margin,
// the first one as a bold title, an empty line as a gap of one line.
void composerLignes(Surface& feuille, const QStringList& lignes);
