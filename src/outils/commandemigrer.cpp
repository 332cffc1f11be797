/*
 * Runs the "migrer" command. It checks the arguments, opens the SQLite source and the PostgreSQL
 * target, and copies one into the other with migrerBase. It then checks the copied journal and
 * turns the result into the exit status.
 */
#include "outils/commandemigrer.h"

#include "core/adressebase.h"
#include "journal/verificationjournal.h"
#include "outils/baseoutils.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"
#include "outils/migrationbase.h"

int commandeMigrer(const QStringList& arguments) {
    const QString chemin = arguments.size() == 2 ? arguments[1] : cheminBaseProgramme();
    if (arguments.isEmpty() || arguments.size() > 2 || !estAdressePostgresql(arguments[0]) ||
        estAdressePostgresql(chemin)) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils migrer "
                                    "postgresql://UTILISATEUR@SERVEUR:PORT/BASE [BASE]"));
        return sortieErreur;
    }
    BaseOutils source(chemin);
    BaseOutils cible(arguments[0]);
    // Both databases are checked in order, source first, and only the first one that failed to
    // open is named.
    for (const auto& [base, nom] : {std::pair{&source, chemin}, std::pair{&cible, arguments[0]}})
        if (!base->erreur().isEmpty()) {
            ecrireErreur(QStringLiteral("La base « %1 » n'a pas pu être ouverte : %2")
                             .arg(nom, base->erreur()));
            return sortieErreur;
        }
    const QString erreur = migrerBase(source.base(), cible.base());
    if (!erreur.isEmpty()) {
        ecrireErreur(QStringLiteral("La base n'a pas été copiée : ") + erreur);
        return sortieErreur;
    }
    const RapportJournal rapport = verifierJournal(cible.base(), std::nullopt);
    ecrireSortie(QStringLiteral("Base copiée dans « %1 » : %2").arg(arguments[0], rapport.message));
    // If the journal check fails, the copy is already committed in the target; only the exit
    // status becomes 1 instead of 0.
    return rapport.integre ? sortieReussie : sortieDefaut;
}
