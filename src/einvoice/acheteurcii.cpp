/*
 * Reads an invoice's buyer in two queries: first the client of the invoice's earliest operation,
 * from CLIENTS, then that client's optional details from CLIENTS_FACTURATION. A query that fails
 * or finds no row leaves its fields empty instead of raising an error. An invoice with no
 * operation therefore gives an empty buyer.
 */
#include "einvoice/acheteurcii.h"

#include "core/requeteliee.h"
#include "einvoice/adressecii.h"

#include <QRegularExpression>

namespace {

QString sansEspaces(QString texte) {
    // Every whitespace character is removed, inner ones included: "123 456 789" becomes
    // "123456789".
    texte.remove(QRegularExpression(QStringLiteral(R"(\s)")));
    return texte;
}

void lireFacturation(const QSqlDatabase& base, qint64 client, const QString& adresse,
                     DonneesAcheteur& acheteur) {
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT siren, tvaintracom, livraison FROM "
                                                  "CLIENTS_FACTURATION WHERE numero = ?"),
                                   {client});
    // A failed query, as with a missing table, or no row leaves SIREN, VAT number and delivery
    // place empty.
    if (!requete || !requete->next())
        return;
    acheteur.partie.siren = sansEspaces(requete->value(0).toString());
    acheteur.partie.tva = sansEspaces(requete->value(1).toString());
    const QString livraison = requete->value(2).toString();
    // The delivery place is kept only when it is non-blank and memeAdresse finds it different. It
    // takes the buyer's name because this row gives only an address.
    if (livraison.trimmed().isEmpty() || memeAdresse(livraison, adresse))
        return;
    PartieCii lieu;
    lieu.nom = acheteur.partie.nom;
    lireAdresse(livraison, lieu);
    acheteur.livraison = lieu;
}

} // namespace

DonneesAcheteur lireAcheteur(const QSqlDatabase& base, const QString& numero) {
    DonneesAcheteur acheteur;
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT numero, nom, adresse FROM CLIENTS WHERE numero = (SELECT "
                       "numeroreservation FROM OPERATIONS WHERE facture = ? ORDER BY date, id "
                       "LIMIT 1)"),
        {numero});
    if (!requete || !requete->next())
        return acheteur;
    const qint64 client = requete->value(0).toLongLong();
    const QString adresse = requete->value(2).toString();
    acheteur.partie.nom = requete->value(1).toString().trimmed();
    lireAdresse(adresse, acheteur.partie);
    // The first query is released before the second one runs, so only one query is open on the
    // connection at a time.
    requete.reset();
    lireFacturation(base, client, adresse, acheteur);
    return acheteur;
}
