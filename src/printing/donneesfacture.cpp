/*
 * Reads one invoice document from the shop database using queries with bound values: the invoice's
 * own totals row and its totals per rate, its operation lines, the client of its earliest line,
 * and the current client's unmatched invoices and payments. A query that fails or finds no row
 * leaves its own part empty. The only failure that makes `lireDonneesFacture` give nothing is the
 * query on the invoice's row. `completerVendeur` runs after reading; it adds the shop's data and a
 * category worked out from the first line of each label.
 */
#include "printing/donneesfacture.h"

#include "core/codebete.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace {

// A null value, or one that does not convert, gives none, so a missing total is left blank instead
// of being printed as 0.
std::optional<double> nombre(const QVariant& valeur) {
    bool ok = false;
    const double n = valeur.toDouble(&ok);
    return valeur.isNull() || !ok ? std::nullopt : std::optional(n);
}

// Dates are stored as text, and one that `lireDateBase` cannot parse gives none.
std::optional<QDateTime> moment(const QVariant& valeur) {
    const QDateTime date = lireDateBase(valeur.toString());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// These are the client's invoices whose lettrage is still null. A failed query gives an empty
// list, the same as a client who owes nothing.
QList<FactureDue> facturesDues(const QSqlDatabase& base, qint64 client) {
    QList<FactureDue> dues;
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT FACTURE, TotalTTC FROM FACTURES WHERE "
                                                  "numeroreservation = ? AND lettrage IS NULL "
                                                  "ORDER BY FACTURE"),
                                   {client});
    while (requete && requete->next())
        dues.append({requete->value(0).toString(), nombre(requete->value(1))});
    return dues;
}

// These are payments not yet matched to an invoice, in insertion order. A failed query leaves the
// list empty.
QList<PaiementLibre> paiementsLibres(const QSqlDatabase& base, qint64 client) {
    QList<PaiementLibre> libres;
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT type, montant, date FROM PAIEMENTS WHERE "
                                                  "numeroreservation = ? AND lettrage IS NULL "
                                                  "ORDER BY id"),
                                   {client});
    while (requete && requete->next())
        libres.append(
            {requete->value(0).toString(), nombre(requete->value(1)), moment(requete->value(2))});
    return libres;
}

// The invoice's totals per rate as they were written with it.
QList<TotauxTVA::Taux> totauxParTaux(const QSqlDatabase& base, const QString& numero) {
    QList<TotauxTVA::Taux> parTaux;
    // Each stored amount in euros becomes a `Montant`. The rate goes through `tauxStocke`.
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT taux, totalht, tva FROM FACTURES_TVA "
                                                  "WHERE facture = ? ORDER BY taux"),
                                   {numero});
    while (requete && requete->next())
        parTaux.append({tauxStocke(requete->value(0)),
                        Montant::depuisEuros(requete->value(1).toDouble()),
                        Montant::depuisEuros(requete->value(2).toDouble())});
    return parTaux;
}

// Only the first row is read. A query that finds no row gives none. `parTaux` starts empty, and
// the caller fills it.
std::optional<TotauxFacture> totaux(QSqlQuery& requete) {
    if (!requete.next())
        return std::nullopt;
    return TotauxFacture{moment(requete.value(0)),
                         nombre(requete.value(1)),
                         nombre(requete.value(2)),
                         nombre(requete.value(3)),
                         {}};
}

QList<LigneFacture> lignes(const QSqlDatabase& base, const QString& numero) {
    QList<LigneFacture> lues;
    // Ordering by date and then id keeps lines with the same ticket date in the order they were
    // inserted.
    auto requete =
        executerRequete(base,
                        QStringLiteral("SELECT id, date, libelle, facture, tauxtva FROM OPERATIONS "
                                       "WHERE facture = ? ORDER BY date, id"),
                        {numero});
    while (requete && requete->next())
        lues.append({requete->value(0).toString(), requete->value(1).toString(),
                     requete->value(2).toString(), requete->value(3).toString(),
                     tauxStocke(requete->value(4))});
    return lues;
}

void lireClient(const QSqlDatabase& base, const QString& numero, DonneesFacture& donnees) {
    // The client is found through the invoice's earliest operation. When no client row matches,
    // nom, adresse and acheteur keep their defaults.
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT nom, adresse, numero FROM CLIENTS WHERE numero = (SELECT "
                       "numeroreservation FROM OPERATIONS WHERE facture = ? ORDER BY date, id "
                       "LIMIT 1)"),
        {numero});
    if (requete && requete->next()) {
        donnees.nom = requete->value(0).toString();
        donnees.adresse = requete->value(1).toString();
        donnees.acheteur = lireIdentiteClient(base, requete->value(2).toLongLong());
    }
}

// An address's lines, trimmed, without blank ones, in lower case.
QStringList lignesAdresse(const QString& adresse) {
    QStringList lignes;
    // Splitting on runs of CR and LF handles every line-end style. For example, "12  Rue
    // X\r\n\r\nParis" gives ["12 rue x", "paris"].
    for (const QString& ligne : adresse.split(QRegularExpression(QStringLiteral("[\\r\\n]+"))))
        if (!ligne.trimmed().isEmpty())
            lignes.append(ligne.simplified().toLower());
    return lignes;
}

} // namespace

bool DonneesFacture::livraisonDistincte() const {
    const QStringList livraison = lignesAdresse(acheteur.livraison);
    // Comparing normalised lines ignores case, spacing and blank lines. A delivery of "12 Rue
    // X\nParis" against the address "12 rue x\r\n\r\nPARIS" gives false. An empty delivery address
    // always gives false.
    return !livraison.isEmpty() && livraison != lignesAdresse(adresse);
}

std::optional<DonneesFacture> lireDonneesFacture(const QSqlDatabase& base, const QString& numero,
                                                 qint64 clientCourant, QString* erreur) {
    DonneesFacture donnees;
    QString raison;
    // The reminder queries run before the invoice's row query, and their failures are silent.
    donnees.facturesDues = facturesDues(base, clientCourant);
    donnees.paiementsLibres = paiementsLibres(base, clientCourant);
    auto facture =
        executerRequete(base,
                        QStringLiteral("SELECT date, TotalHT, tva, TotalTTC FROM FACTURES "
                                       "WHERE FACTURE = ?"),
                        {numero}, &raison);
    // `raison` holds the message that `executerRequete` reported. It is only put into `erreur`
    // when the caller asked for it.
    if (!facture) {
        if (erreur)
            *erreur =
                QStringLiteral("La facture n° %1 n'a pas pu être lue : %2").arg(numero, raison);
        return std::nullopt;
    }
    donnees.totaux = totaux(*facture);
    // Totals per rate are read only when the invoice's row exists.
    if (donnees.totaux)
        donnees.totaux->parTaux = totauxParTaux(base, numero);
    donnees.lignes = lignes(base, numero);
    // The client is reached through the lines, so an invoice without lines has no client name or
    // address.
    if (!donnees.lignes.isEmpty())
        lireClient(base, numero, donnees);
    return donnees;
}

void completerVendeur(DonneesFacture& donnees, const QSqlDatabase& base,
                      const DonneesBoutique& vendeur) {
    donnees.vendeur = vendeur;
    QStringList noms;
    // The category comes only from the first line of each operation's label, checked against the
    // shop's service families.
    for (const LigneFacture& ligne : donnees.lignes)
        noms.append(premiereLigne(ligne.libelle));
    donnees.categorie = categorieOperation(base, noms, vendeur.famillesDeServices());
}
