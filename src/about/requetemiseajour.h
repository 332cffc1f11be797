#pragma once

#include "about/infosprogramme.h"

#include <QByteArray>
#include <QString>

// The update query and its answer, free of any transfer.

// base + program name + "/" + major.minor.revision + "/new.ftp". A base written without
// its closing "/" gets one.
QString urlMiseAJour(const QString& base, const QString& nomProgramme,
                     const VersionProgramme& version);

// The folder the query names: where the answer's commands start from.
QString dossierDistant(const QString& urlRequete);

enum class GenreReponse {
    Vide,      // no update for this version
    Echec,     // a page instead of commands (first character "<")
    Commandes, // file-transfer commands, one a line
};

GenreReponse genreReponse(const QString& reponse);

// Takes the next command line off the front of `reponse`: the text up to the first CR,
// the CR and the character after it being removed; with no CR left, the whole rest.
QString prochaineLigne(QString& reponse);

// The status mark of the log: five characters of code 129, separated by single blanks.
// No font has a glyph for it, so it shows as the font's missing-character mark.
QString marqueEtat();
inline constexpr char16_t caractereMarque = 0x0081;
