#include "accounts/ajoutpaiement.h"

#include "core/conversion.h"
#include "core/requeteliee.h"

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

// A payment date is stored at midnight, as a date without a time of day. An empty type is
// stored as an empty text, never as null, so it is offered again like any other.
Resultat<qint64> ajouterPaiement(QSqlDatabase& base, int client, const QString& texteDate,
                                 const QString& texteMontant, const QString& type) {
    const std::optional<QDate> date = lireDatePaiement(texteDate);
    if (!date)
        return Resultat<qint64>::echec(problemeAvecLaDate());
    QString erreur;
    const auto requete = executerRequete(
        base,
        QStringLiteral("INSERT INTO PAIEMENTS (numeroreservation, montant, type, date) "
                       "VALUES (?, ?, ?, ?)"),
        {client, lireMontantPaiement(texteMontant), type.isNull() ? QStringLiteral("") : type,
         date->toString(Qt::ISODate) + QStringLiteral(" 00:00:00")},
        &erreur);
    if (!requete)
        return Resultat<qint64>::echec(QStringLiteral("Le paiement n'a pas été enregistré : ") +
                                       erreur);
    return {requete->lastInsertId().toLongLong(), QString()};
}
