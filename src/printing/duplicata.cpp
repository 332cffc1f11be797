/*
 * Notes a duplicate issue of an invoice in the journal within one write transaction. It counts the
 * invoice's earlier duplicate entries, numbers the new one after them, writes it, then validates.
 * Each failing step returns its reason after a shared prefix, and the transaction is then not
 * validated.
 */
#include "printing/duplicata.h"

#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/transactionecriture.h"

Resultat<int> noterDuplicata(QSqlDatabase& base, const QString& facture) {
    using R = Resultat<int>;
    const auto echec = [](const QString& raison) {
        return R::echec(QStringLiteral("Le duplicata n'a pas été noté au journal : ") + raison);
    };
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return echec(transaction.erreur());
    QString erreur;
    auto requete = executerRequete(
        base, QStringLiteral("SELECT count(*) FROM JOURNAL WHERE evenement = ? AND cle = ?"),
        {nomEvenement(Evenement::duplicata), facture}, &erreur);
    if (!requete || !requete->next())
        return echec(erreur);
    // With two earlier entries for this invoice, the new duplicate is number 3.
    const int numero = requete->value(0).toInt() + 1;
    // The count query is released before the journal entry is written through the same connection.
    requete.reset();
    const Enregistrement duplicata{
        QStringLiteral("DUPLICATA"),
        {{QStringLiteral("FACTURE"), facture}, {QStringLiteral("numero"), numero}}};
    const auto entree = journaliser(base, Evenement::duplicata, QStringLiteral("FACTURES"), facture,
                                    texteCanonique(duplicata));
    if (!entree.reussi())
        return echec(entree.erreur);
    if (!transaction.valider())
        return echec(transaction.erreur());
    return {numero, QString()};
}
