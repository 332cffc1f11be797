#pragma once

#include "core/programlocation.h"

#include <QString>

// A version as the about window and the update query write it.
struct VersionProgramme {
    int majeure = 0;
    int mineure = 0;
    int revision = 0;

    // "major.minor.revision", e.g. "1.2.3".
    QString texte() const;
};

// This build's version, taken from the project's version at build time.
VersionProgramme versionDuProgramme();

// The version data the about window shows.
struct InfosProgramme {
    QString logiciel; // the executable's name
    QString societe;
    VersionProgramme version;
    QString copyright;
};

InfosProgramme infosProgramme(const ProgramLocation& programme);

// The legal notice shown under the about window's picture.
QString mentionLegale();
