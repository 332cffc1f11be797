/*
 * Gives a set of invoices and payments one common matching number and logs it, all inside one
 * write transaction. lettrer opens the transaction and takes the next number through
 * prochainLettrage and lettrageSuivant. It then sets that number on each invoice and then each
 * payment through marquer, and writes the journal entry. It calls valider only when every step
 * succeeded; any earlier failure returns a message prefixed by echecLettrage instead.
 */
#include "accounts/lettrage.h"

#include "accounts/numerosuivant.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/transactionecriture.h"

#include <QSqlQuery>

namespace {

QString echecLettrage(const QString& raison) {
    return QStringLiteral("Le lettrage n'a pas été enregistré : ") + raison;
}

// Only FACTURES is searched for the highest number. If the query fails or yields no row, the
// result is nullopt, with the reason left in `erreur`.
std::optional<QString> prochainLettrage(QSqlDatabase& base, QString& erreur) {
    auto requete =
        executerRequete(base, QStringLiteral("SELECT max(lettrage) FROM FACTURES"), {}, &erreur);
    if (!requete || !requete->next())
        return std::nullopt;
    return lettrageSuivant(requete->value(0));
}

// Runs `instruction` (the matching number set on the row of one key, unless that row is
// matched already) for each of `cles`: each must change exactly one row.
template <typename Cle>
bool marquer(QSqlDatabase& base, const QString& instruction, const QList<Cle>& cles,
             const QString& lettrage, const QString& description, QString& erreur) {
    // The statement is prepared once and then run again for each key with the number and that key
    // bound.
    QSqlQuery requete(base);
    if (!requete.prepare(instruction)) {
        erreur = texteErreur(requete);
        return false;
    }
    for (const Cle& cle : cles) {
        if (!reexecuter(requete, {lettrage, cle}, erreur))
            return false;
        // Because of the `lettrage IS NULL` condition, a row that is already matched changes
        // nothing. So zero rows means already matched or gone, and the message's %1 takes that
        // key.
        if (requete.numRowsAffected() != 1) {
            erreur = description.arg(cle);
            return false;
        }
    }
    return true;
}

// The matching's entry: the matching number set on each invoice and payment.
bool journaliserLettrage(QSqlDatabase& base, const QString& lettrage, const QStringList& factures,
                         const QList<qint64>& paiements, QString& erreur) {
    // Each invoice and each payment becomes one record holding its key and the number. The list
    // goes through texteCanonique to give the journal's text.
    QList<Enregistrement> donnees;
    for (const QString& facture : factures)
        donnees.append(
            {QStringLiteral("FACTURES"),
             {{QStringLiteral("FACTURE"), facture}, {QStringLiteral("lettrage"), lettrage}}});
    for (const qint64 paiement : paiements)
        donnees.append(
            {QStringLiteral("PAIEMENTS"),
             {{QStringLiteral("id"), paiement}, {QStringLiteral("lettrage"), lettrage}}});
    const auto entree = journaliser(base, Evenement::lettrage, QStringLiteral("FACTURES"), lettrage,
                                    texteCanonique(donnees));
    erreur = entree.erreur;
    return entree.reussi();
}

} // namespace

QString lettrageSuivant(const QVariant& plusGrand) {
    // A null value means FACTURES holds no number yet, so the first one is "0000000".
    if (plusGrand.isNull())
        return QStringLiteral("0000000");
    // For example, "0000041" gives 42, then "000000042", then "0000042". 12345678 would give
    // "2345679", cut to seven digits.
    return (QStringLiteral("0000000") + QString::number(numeroSuivant(plusGrand.toString())))
        .right(7);
}

Resultat<QString> lettrer(QSqlDatabase& base, const QStringList& factures,
                          const QList<qint64>& paiements) {
    using R = Resultat<QString>;
    // With nothing chosen, no transaction is opened and an empty result comes back.
    if (factures.isEmpty() && paiements.isEmpty())
        return {};
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return R::echec(echecLettrage(transaction.erreur()));
    QString erreur;
    const std::optional<QString> lettrage = prochainLettrage(base, erreur);
    // The steps run in order, and the first failure stops the rest: the number, then the invoices,
    // then the payments, then the journal. `erreur` then holds that step's reason.
    if (!lettrage ||
        !marquer(base,
                 QStringLiteral("UPDATE FACTURES SET lettrage = ? WHERE FACTURE = ? AND "
                                "lettrage IS NULL"),
                 factures, *lettrage,
                 QStringLiteral("la facture %1 est déjà réglée ou n'existe plus."), erreur) ||
        !marquer(base,
                 QStringLiteral("UPDATE PAIEMENTS SET lettrage = ? WHERE id = ? AND "
                                "lettrage IS NULL"),
                 paiements, *lettrage,
                 QStringLiteral("le paiement %1 est déjà lettré ou n'existe plus."), erreur) ||
        !journaliserLettrage(base, *lettrage, factures, paiements, erreur))
        return R::echec(echecLettrage(erreur));
    // A failed commit is reported in the same way as a failed step.
    if (!transaction.valider())
        return R::echec(echecLettrage(transaction.erreur()));
    return {*lettrage, QString()};
}
