/*
 * Runs the "verifier" command. It opens the given or default database, checks its journal with
 * verifierEtRetenir against the head file tied to that path, and prints the report. The exit
 * status is 0 or 1 depending on whether the journal is sound.
 */
#include "outils/commandeverifier.h"

#include "core/programlocation.h"
#include "core/tetejournal.h"
#include "journal/verificationjournal.h"
#include "outils/baseoutils.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"

int commandeVerifier(const QStringList& arguments) {
    if (arguments.size() > 1) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils verifier [BASE]"));
        return sortieErreur;
    }
    const QString chemin = arguments.isEmpty() ? cheminBaseProgramme() : arguments.first();
    BaseOutils base(chemin);
    if (!base.erreur().isEmpty()) {
        ecrireErreur(QStringLiteral("La base « %1 » n'a pas pu être ouverte : %2")
                         .arg(chemin, base.erreur()));
        return sortieErreur;
    }
    const RapportJournal rapport =
        verifierEtRetenir(base.base(), fichierTete(windowsFolder(), chemin));
    ecrireSortie(rapport.message);
    return rapport.integre ? sortieReussie : sortieDefaut;
}
