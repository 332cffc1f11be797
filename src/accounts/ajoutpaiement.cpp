#include "accounts/ajoutpaiement.h"

#include "core/conversion.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/tablesjournal.h"
#include "core/transactionecriture.h"

QString problemeAvecLaDate() {
    return QStringLiteral("Problème avec la date");
}

std::optional<QDate> lireDatePaiement(const QString& texte) {
    const QDate date = QDate::fromString(texte.trimmed(), QStringLiteral("d/M/yyyy"));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

double lireMontantPaiement(const QString& texte) {
    return LireNombre(QString(texte).replace(QLatin1Char(','), QLatin1Char('.')));
}

namespace {

QString echecPaiement(const QString& raison) {
    return QStringLiteral("Le paiement n'a pas été enregistré : ") + raison;
}

} // namespace

// A payment date is stored at midnight, as a date without a time of day. An empty type is
// stored as an empty text, never as null, so it is offered again like any other. The
// payment and its journal entry are written in one transaction.
Resultat<qint64> ajouterPaiement(QSqlDatabase& base, int client, const QString& texteDate,
                                 const QString& texteMontant, const QString& type) {
    using R = Resultat<qint64>;
    const std::optional<QDate> date = lireDatePaiement(texteDate);
    if (!date)
        return R::echec(problemeAvecLaDate());
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return R::echec(echecPaiement(transaction.erreur()));
    QString erreur;
    auto requete = executerRequete(
        base,
        QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, type, date) "
                       "VALUES (?, ?, ?, ?) RETURNING id"),
        {client, lireMontantPaiement(texteMontant), type.isNull() ? QStringLiteral("") : type,
         date->toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
        &erreur);
    if (!requete)
        return R::echec(echecPaiement(erreur));
    const qint64 id = idInsere(*requete);
    const auto ligne =
        lireLignes(base, QStringLiteral("PAIEMENTS"), QStringLiteral("id = ?"), {id}, erreur);
    if (!ligne)
        return R::echec(echecPaiement(erreur));
    const auto entree = journaliser(base, Evenement::paiement, QStringLiteral("PAIEMENTS"),
                                    QString::number(id), texteCanonique(*ligne));
    if (!entree.reussi())
        return R::echec(echecPaiement(entree.erreur));
    if (!transaction.valider())
        return R::echec(echecPaiement(transaction.erreur()));
    return {id, QString()};
}
