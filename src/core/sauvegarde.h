#pragma once

#include "core/programlocation.h"

#include <QString>

struct ResultatSauvegarde {
    bool faite = false;
    QString erreur; // why the copy could not be made, in French; empty when there is nothing to say
};

// Makes the backup copy number `numero` of the database file `source`, creating the
// backup folder first. A missing source, or one the database opening will refuse
// anyway (it says why), is not copied and nothing is said. A copy that could not be
// made is also written, with the time, to the backup log when that can be written.
ResultatSauvegarde sauvegarderBase(const QString& source, const ProgramLocation& programme,
                                   int numero);
