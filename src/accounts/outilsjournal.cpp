/*
 * Carries out the journal menu's actions: checking the journal, opening the closings and
 * traceability windows, and archiving a closed period. Each action that reads the database first
 * checks that it is open and warns otherwise. Archiving lists the closed months and years, lets
 * the user pick one, and then prepares the folder and the signing key before writing the archive.
 * A wait cursor is shown during each long call and restored before any message box appears. The
 * two windows open without blocking and free themselves when closed.
 */
#include "accounts/outilsjournal.h"

#include "accounts/fenetreclotures.h"
#include "journal/archivejournal.h"
#include "journal/lectureclotures.h"
#include "accounts/fenetretracabilite.h"
#include "journal/verificationjournal.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>

namespace {

const QString titreArchive = QStringLiteral("Archiver une période");

// The closed months and years, the latest first; nothing when the journal cannot be read.
std::optional<QStringList> periodesCloses(QSqlDatabase& base, QString& erreur) {
    QStringList periodes;
    // Both kinds of closing are read. A failure on either drops the whole list, with `erreur`
    // filled in by the read.
    for (const QString& genre : {clotureMois, clotureAnnee}) {
        const auto clotures = lireClotures(base, genre, QString(), erreur);
        if (!clotures)
            return std::nullopt;
        for (const Cloture& cloture : *clotures)
            periodes.append(cloture.periode);
    }
    // Months and years share one list sorted as strings in descending order. The greatest label
    // comes first and is the one preselected in the choice dialog.
    std::sort(periodes.begin(), periodes.end(), std::greater<>());
    return periodes;
}

// Each step that fails ends the archive with its message: the folder creation, then the key. The
// journal is not touched until both have succeeded.
Resultat<ArchiveEcrite> archiver(ContexteApplication& contexte, const QString& periode) {
    const QString dossier = contexte.programme().archiveFolder();
    if (!QDir().mkpath(dossier))
        return Resultat<ArchiveEcrite>::echec(
            QStringLiteral("Le dossier « %1 » n'a pas pu être créé.").arg(dossier));
    const auto cle = CleSignature::chargerOuCreer(fichierCleBoutique());
    if (!cle.reussi())
        return Resultat<ArchiveEcrite>::echec(cle.erreur);
    return archiverJournal(contexte.BaseDonnees, periode, dossier, *cle.valeur);
}

} // namespace

void verifierLeJournal(ContexteApplication& contexte, QWidget* parent) {
    if (!contexte.baseOuverte()) {
        QMessageBox::warning(parent, QString(),
                             QStringLiteral("La base de données n'est pas ouverte."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RapportJournal rapport =
        verifierEtRetenir(contexte.BaseDonnees, contexte.fichierTeteJournal());
    QApplication::restoreOverrideCursor();
    // The count shown is the sequence number of the last entry read by the check.
    if (rapport.integre)
        QMessageBox::information(
            parent, QStringLiteral("Vérifier le journal"),
            QStringLiteral("%1 (%2 entrées).").arg(rapport.message).arg(rapport.derniere.sequence));
    else
        QMessageBox::warning(parent, QStringLiteral("Vérifier le journal"), rapport.message);
}

void ouvrirClotures(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new FenetreClotures(contexte, parent);
    // The window is freed when closed, and show() returns at once, so the main window stays
    // usable.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
}

void archiverUnePeriode(ContexteApplication& contexte, QWidget* parent) {
    if (!contexte.baseOuverte()) {
        QMessageBox::warning(parent, titreArchive,
                             QStringLiteral("La base de données n'est pas ouverte."));
        return;
    }
    QString erreur;
    const std::optional<QStringList> periodes = periodesCloses(contexte.BaseDonnees, erreur);
    // One box covers two cases. An empty list means no period is closed yet. A missing list means
    // the journal could not be read, and the reason is appended.
    if (!periodes || periodes->isEmpty()) {
        QMessageBox::information(parent, titreArchive,
                                 periodes
                                     ? QStringLiteral("Aucun mois n'est encore clos : il "
                                                      "n'y a rien à archiver.")
                                     : QStringLiteral("Le journal n'a pas pu être lu : ") + erreur);
        return;
    }
    bool choisie = false;
    // The list is not editable, so only a listed period can be returned. Index 0, the latest, is
    // preselected. `choisie` stays false when the user cancels.
    const QString periode = QInputDialog::getItem(
        parent, titreArchive, QStringLiteral("Période close :"), *periodes, 0, false, &choisie);
    if (!choisie)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Resultat<ArchiveEcrite> ecrite = archiver(contexte, periode);
    QApplication::restoreOverrideCursor();
    if (!ecrite.reussi()) {
        QMessageBox::warning(parent, titreArchive, ecrite.erreur);
        return;
    }
    // The path is shown with the platform's separators, followed by the entry count and the key
    // fingerprint.
    QMessageBox::information(parent, titreArchive,
                             QStringLiteral("Archive écrite : %1 (%2 entrées).\nEmpreinte de la "
                                            "clé de la boutique : %3")
                                 .arg(QDir::toNativeSeparators(ecrite.valeur.fichier))
                                 .arg(ecrite.valeur.entrees)
                                 .arg(ecrite.valeur.empreinteCle));
}

void ouvrirTracabilite(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new FenetreTracabilite(contexte, parent);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
}
