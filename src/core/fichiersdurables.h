#pragma once

#include <QByteArrayView>
#include <QString>

// Files that are either left as they were or replaced by a complete new content, even
// when the disk fills up or the power fails half-way. Every function returns 0 on
// success, else the errno of the step that failed.

// Writes `contenu` to `chemin` through a temporary file in the same folder: every write,
// the sync and the close are checked, only a complete file is renamed over `chemin`,
// then the folder is synced. On any failure the temporary file is removed and the old
// file stays as it was. A replaced file keeps its permissions and group; a new one gets
// `modeNouveau`, whatever the umask.
int ecrireFichierComplet(const QString& chemin, QByteArrayView contenu,
                         unsigned modeNouveau = 0664);

// Syncs the file `temporaire` written by another component, renames it over
// `destination` and syncs the folder; the temporary file is removed on failure.
int remplacerParFichierComplet(const QString& temporaire, const QString& destination);
