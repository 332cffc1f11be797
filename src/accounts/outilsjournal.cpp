#include "accounts/outilsjournal.h"

#include "accounts/fenetreclotures.h"
#include "accounts/fenetretracabilite.h"
#include "journal/verificationjournal.h"

#include <QApplication>
#include <QMessageBox>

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
    if (rapport.integre)
        QMessageBox::information(
            parent, QStringLiteral("Vérifier le journal"),
            QStringLiteral("%1 (%2 entrées).").arg(rapport.message).arg(rapport.derniere.sequence));
    else
        QMessageBox::warning(parent, QStringLiteral("Vérifier le journal"), rapport.message);
}

void ouvrirClotures(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new FenetreClotures(contexte, parent);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
}

void ouvrirTracabilite(ContexteApplication& contexte, QWidget* parent) {
    auto* fenetre = new FenetreTracabilite(contexte, parent);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
}
