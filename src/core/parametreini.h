#pragma once

#include "core/programlocation.h"

#include <QString>

// Modes of ParametreINI.
enum ModeParametre : qint16 {
    Ecrire = 0,            // write the value
    Lire = 1,              // read, the value being the default
    LireEtGarderDefaut = 2 // read, and make sure the key stands in the file afterwards
};

// Reads or writes one setting. There is no cache: every call reads or writes the file.
// `store` is a bare file name (in the machine-wide settings folder), an empty name
// (program folder/program name.ini) or a path. Failures are silent: a missing or
// unreadable file reads as missing keys, an unwritable one ignores writes.
QString ParametreINI(const QString& section, const QString& cle, const QString& valeur,
                     const QString& store, qint16 mode,
                     const ProgramLocation& programme = ProgramLocation::current());

// The file a store name designates.
QString cheminParametres(const QString& store, const ProgramLocation& programme);
