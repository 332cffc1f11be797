/*
 * Two command-line entries: one writes a signed archive of a period's journal, the other checks an
 * archive file. Each validates its arguments, prints through ecrireErreur and ecrireSortie, and
 * returns a CodeSortie.
 */
#include "outils/commandearchiver.h"

#include "journal/archivejournal.h"
#include "journal/verificationarchive.h"
#include "outils/baseoutils.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"

#include <QFileInfo>

int commandeArchiver(const QStringList& arguments) {
    // value(0) yields an empty string when no argument is given, so this line never indexes past
    // the list before the count check.
    const std::optional<QString> periode = periodeArchive(arguments.value(0));
    if (arguments.size() < 2 || arguments.size() > 3 || !periode) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils archiver AAAA-MM|AAAA DOSSIER [BASE]"));
        return sortieErreur;
    }
    // An optional third argument picks another database; otherwise the one the program is
    // configured to open is used.
    const QString chemin = arguments.size() == 3 ? arguments.at(2) : cheminBaseProgramme();
    BaseOutils base(chemin);
    if (!base.erreur().isEmpty()) {
        ecrireErreur(QStringLiteral("La base « %1 » n'a pas pu être ouverte : %2")
                         .arg(chemin, base.erreur()));
        return sortieErreur;
    }
    // Unlike texteEmpreinteBoutique, this calls chargerOuCreer without first checking that the key
    // file exists.
    const auto cle = CleSignature::chargerOuCreer(fichierCleBoutique());
    if (!cle.reussi()) {
        ecrireErreur(cle.erreur);
        return sortieErreur;
    }
    const Resultat<ArchiveEcrite> ecrite =
        archiverJournal(base.base(), *periode, arguments.at(1), *cle.valeur);
    if (!ecrite.reussi()) {
        ecrireErreur(ecrite.erreur);
        return sortieErreur;
    }
    ecrireSortie(QStringLiteral("Archive écrite : %1 (%2 entrées)")
                     .arg(ecrite.valeur.fichier)
                     .arg(ecrite.valeur.entrees));
    ecrireSortie(QStringLiteral("Empreinte de la clé de la boutique : ") +
                 ecrite.valeur.empreinteCle);
    return sortieReussie;
}

int commandeVerifierArchive(const QStringList& arguments) {
    if (arguments.size() != 1) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils verifier-archive FICHIER"));
        return sortieErreur;
    }
    if (!QFileInfo(arguments.first()).isFile()) {
        ecrireErreur(QStringLiteral("Fichier « %1 » introuvable.").arg(arguments.first()));
        return sortieErreur;
    }
    const RapportArchive rapport = verifierArchive(arguments.first());
    ecrireSortie(rapport.message);
    if (!rapport.empreinteCle.isEmpty())
        ecrireSortie(QStringLiteral("Signée par la clé d'empreinte : ") + rapport.empreinteCle);
    // A fault found in the archive gives status 1, kept apart from 2 for wrong usage or a missing
    // file.
    return rapport.integre ? sortieReussie : sortieDefaut;
}
