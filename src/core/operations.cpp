#include "core/operations.h"

#include "core/requeteliee.h"
#include "core/shopdatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString insertionOperation =
    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, paiement, libelle, "
                   "tauxtva) VALUES (?, ?, ?, ?, ?, ?)");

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

Resultat<void> AjouterOperation(ContexteApplication& contexte, int numeroClient, double montant,
                                const QString& codePaiement, const QString& libelle, TauxTVA taux) {
    QString raison = texteBaseFermee();
    for (int essai = 0; essai < 2 && contexte.BaseDonnees.isOpen(); ++essai) {
        QSqlQuery& requete = contexte.requetePreparee(insertionOperation);
        requete.bindValue(0, numeroClient);
        requete.bindValue(1, texteDateBase(contexte.DateTicket));
        requete.bindValue(2, montant);
        requete.bindValue(3, codePaiementStocke(codePaiement));
        requete.bindValue(4, libelle);
        requete.bindValue(5, taux.pourcent());
        if (requete.exec()) {
            contexte.LignesAjoutees.prepend(requete.lastInsertId().toLongLong());
            requete.finish();
            return {};
        }
        raison = contexte.BaseDonnees.isOpen() ? requete.lastError().text() : texteBaseFermee();
        contexte.oublierRequete(insertionOperation);
    }
    return Resultat<void>::echec(raison);
}
