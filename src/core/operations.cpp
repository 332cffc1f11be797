#include "core/operations.h"

#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"
#include "core/tablesjournal.h"
#include "core/transactionecriture.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString insertionOperation =
    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, paiement, libelle, "
                   "tauxtva, codebete) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id");

} // namespace

QString codePaiementStocke(const QString& codePaiement) {
    return (codePaiement + QStringLiteral("   ")).left(3);
}

// The till stores a line at every product press: the insert is prepared once and kept.
// A kept statement the database has let go of (closed and opened again) fails once; it
// is then prepared afresh for a second try.
void preparerAjoutOperation(ContexteApplication& contexte) {
    if (contexte.BaseDonnees.isOpen())
        contexte.requetePreparee(insertionOperation);
}

namespace {

// The line just inserted, read back as stored, and its journal entry.
Resultat<void> journaliserVente(QSqlDatabase& base, qint64 id) {
    QString erreur;
    const auto lignes =
        lireLignes(base, QStringLiteral("OPERATIONS"), QStringLiteral("id = ?"), {id}, erreur);
    if (!lignes || lignes->size() != 1)
        return Resultat<void>::echec(echecJournal(erreur));
    const auto entree = journaliser(base, Evenement::vente, QStringLiteral("OPERATIONS"),
                                    QString::number(id), texteCanonique(lignes->first()));
    if (!entree.reussi())
        return Resultat<void>::echec(entree.erreur);
    return {};
}

} // namespace

// The line and its journal entry are written in one transaction: both or neither.
Resultat<void> AjouterOperation(ContexteApplication& contexte, int numeroClient, double montant,
                                const QString& codePaiement, const QString& libelle, TauxTVA taux,
                                const QString& codeBete) {
    QString raison = texteBaseFermee();
    for (int essai = 0; essai < 2 && contexte.BaseDonnees.isOpen(); ++essai) {
        TransactionEcriture transaction(contexte.BaseDonnees);
        if (!transaction.ouverte())
            return Resultat<void>::echec(transaction.erreur());
        QSqlQuery& requete = contexte.requetePreparee(insertionOperation);
        requete.bindValue(0, numeroClient);
        requete.bindValue(1, texteDateBase(contexte.DateTicket));
        requete.bindValue(2, montant);
        requete.bindValue(3, codePaiementStocke(codePaiement));
        requete.bindValue(4, libelle);
        requete.bindValue(5, taux.pourcent());
        requete.bindValue(6, codeBete.trimmed().isEmpty() ? QVariant() : QVariant(codeBete));
        if (requete.exec()) {
            const qint64 id = idInsere(requete);
            const Resultat<void> entree = journaliserVente(contexte.BaseDonnees, id);
            if (!entree.reussi())
                return entree;
            if (!transaction.valider())
                return Resultat<void>::echec(transaction.erreur());
            contexte.LignesAjoutees.prepend(id);
            return {};
        }
        raison = contexte.BaseDonnees.isOpen() ? requete.lastError().text() : texteBaseFermee();
        contexte.oublierRequete(insertionOperation);
    }
    return Resultat<void>::echec(raison);
}
