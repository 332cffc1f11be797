/*
 * Runs the "tracabilite" command. It parses the period, the CSV path, an optional --code and an
 * optional database path, and opens the database. It then reads the register of that period
 * through lireRegistre and writes it to the file with csvRegistre, printing the number of lines.
 */
#include "outils/commandetracabilite.h"

#include "exports/registretracabilite.h"
#include "exports/texteregistre.h"
#include "outils/baseoutils.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"

#include <QDate>
#include <QFile>

namespace {

// The parsed request; code stays empty when --code is absent, and base falls back to the program's
// database.
struct DemandeRegistre {
    QDate debut;
    QDate fin;
    QString fichier;
    QString code;
    QString base;
};

// Takes the list by value because it removes the option and its value before reading the
// positional arguments.
std::optional<DemandeRegistre> lireDemande(QStringList arguments) {
    DemandeRegistre demande;
    // The option may appear anywhere, but only its first occurrence is removed. A second --code is
    // then counted as a positional argument, which usually makes the count wrong.
    const qsizetype option = arguments.indexOf(QStringLiteral("--code"));
    if (option >= 0) {
        // A trailing "--code" with no value after it is refused.
        if (option + 1 >= arguments.size())
            return std::nullopt;
        demande.code = arguments.at(option + 1);
        arguments.remove(option, 2);
    }
    // Counted after the option is removed: "D1 D2 out.csv --code X" leaves three arguments, and
    // adding a database path makes four.
    if (arguments.size() < 3 || arguments.size() > 4)
        return std::nullopt;
    demande.debut = QDate::fromString(arguments.at(0), Qt::ISODate);
    demande.fin = QDate::fromString(arguments.at(1), Qt::ISODate);
    demande.fichier = arguments.at(2);
    demande.base = arguments.size() == 4 ? arguments.at(3) : cheminBaseProgramme();
    // An unreadable date or an end before the start is refused; equal dates give a one-day period.
    if (!demande.debut.isValid() || !demande.fin.isValid() || demande.fin < demande.debut)
        return std::nullopt;
    return demande;
}

} // namespace

int commandeTracabilite(const QStringList& arguments) {
    const auto demande = lireDemande(arguments);
    if (!demande) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils tracabilite AAAA-MM-JJ AAAA-MM-JJ "
                                    "FICHIER.csv [--code CODE] [BASE]"));
        return sortieErreur;
    }
    BaseOutils base(demande->base);
    if (!base.erreur().isEmpty()) {
        ecrireErreur(QStringLiteral("La base « %1 » n'a pas pu être ouverte : %2")
                         .arg(demande->base, base.erreur()));
        return sortieErreur;
    }
    QString erreur;
    const auto lignes =
        lireRegistre(base.base(), demande->debut, demande->fin, demande->code, erreur);
    if (!lignes) {
        ecrireErreur(QStringLiteral("Le registre n'a pas pu être lu : ") + erreur);
        return sortieErreur;
    }
    QFile fichier(demande->fichier);
    // Truncate empties an existing file first, so a write or flush failure can leave it empty or
    // partly written.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(csvRegistre(*lignes)) < 0 || !fichier.flush()) {
        ecrireErreur(
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.").arg(demande->fichier));
        return sortieErreur;
    }
    ecrireSortie(QStringLiteral("Registre écrit : %1 (%2 lignes)")
                     .arg(demande->fichier)
                     .arg(lignes->size()));
    return sortieReussie;
}
