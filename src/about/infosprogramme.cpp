/*
 * Builds the version shown in the about window and in the update query, and the window's data. The
 * version numbers come from versionprogramme.h, and the program's name is the executable's base
 * name.
 */
#include "about/infosprogramme.h"

#include "about/versionprogramme.h"

QString VersionProgramme::texte() const {
    // Each part is written in decimal with no padding, so 1, 2 and 10 give "1.2.10".
    return QStringLiteral("%1.%2.%3").arg(majeure).arg(mineure).arg(revision);
}

VersionProgramme versionDuProgramme() {
    return {VersionMajeure, VersionMineure, VersionRevision};
}

InfosProgramme infosProgramme(const ProgramLocation& programme) {
    return {programme.baseName, QStringLiteral("PLIXOR Logiciels"), versionDuProgramme(),
            QStringLiteral("PLIXOR Logiciels, tous droits réservés")};
}

QString mentionLegale() {
    return QStringLiteral("Ce programme est protégé par le droit d'auteur : toute copie non "
                          "autorisée est interdite.");
}
