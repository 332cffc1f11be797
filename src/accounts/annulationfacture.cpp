/*
 * Cancels an invoice by writing, for each of its lines taken in id order, a line with the opposite
 * price and a reversal text, then one journal entry holding all the new lines as they were stored.
 * Every step runs inside one TransactionEcriture, and any failure returns before valider with a
 * reason that says the invoice was not cancelled. texteAnnulation builds the reversal text from a
 * line's two-part text.
 */
#include "accounts/annulationfacture.h"

#include "core/conversion.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"
#include "core/tablesjournal.h"
#include "core/transactionecriture.h"

#include <QList>
#include <QSqlQuery>

namespace {

// The same CR LF both splits a sale line's text and joins the reversal text.
const QString finDeLigne = QStringLiteral("\r\n");

// One line of the invoice, as read, with the fields its reversal copies.
struct LigneFacturee {
    int client = 0;
    double prix = 0;
    QString libelle;
    QVariant taux;     // the line's stored rate, null on a line stored without one
    QVariant codebete; // copied to the credit note's line
};

QString echecAnnulation(const QString& raison) {
    return QStringLiteral("La facture n'a pas été annulée : ") + raison;
}

// ORDER BY id gives the writing order; an unknown number gives an empty list, not a failure.
std::optional<QList<LigneFacturee>> lignesFacturees(QSqlDatabase& base, const QString& numero,
                                                    QString& erreur) {
    auto requete =
        executerRequete(base,
                        QStringLiteral("SELECT numeroreservation, prix, libelle, tauxtva, codebete "
                                       "FROM OPERATIONS WHERE facture = ? ORDER BY id"),
                        {numero}, &erreur);
    if (!requete)
        return std::nullopt;
    QList<LigneFacturee> lignes;
    while (requete->next())
        lignes.append({requete->value(0).toInt(), requete->value(1).toDouble(),
                       requete->value(2).toString(), requete->value(3), requete->value(4)});
    return lignes;
}

bool ecrireAnnulations(QSqlDatabase& base, const QList<LigneFacturee>& lignes,
                       const QDateTime& moment, QList<qint64>& ecrites, QString& erreur) {
    QSqlQuery insertion(base);
    // Prepared once and run again for each line.
    if (!insertion.prepare(
            QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                           "libelle, tauxtva, codebete) VALUES (?, ?, ?, ?, ?, ?) RETURNING id"))) {
        erreur = texteErreur(insertion);
        return false;
    }
    // All reversal lines share one date.
    const QString date = texteDateBase(moment);
    for (const LigneFacturee& ligne : lignes) {
        // The price is negated, 12.5 giving -12.5; rate and codebete go in as read, a null staying
        // null.
        if (!reexecuter(insertion,
                        {ligne.client, date, -ligne.prix, texteAnnulation(ligne.libelle),
                         ligne.taux, ligne.codebete},
                        erreur))
            return false;
        // The new ids are kept for the journal entry.
        ecrites.append(idInsere(insertion));
    }
    return true;
}

// The credit note's entry: every line it wrote, as stored.
bool journaliserAvoir(QSqlDatabase& base, const QString& numero, const QList<qint64>& ecrites,
                      QString& erreur) {
    QList<Enregistrement> donnees;
    for (const qint64 id : ecrites) {
        const auto ligne =
            lireLignes(base, QStringLiteral("OPERATIONS"), QStringLiteral("id = ?"), {id}, erreur);
        if (!ligne)
            return false;
        donnees += *ligne;
    }
    // The entry is keyed by the invoice number, not by the new ids.
    const auto entree = journaliser(base, Evenement::avoir, QStringLiteral("OPERATIONS"), numero,
                                    texteCanonique(donnees));
    // The error is copied even on success, when it may be empty.
    erreur = entree.erreur;
    return entree.reussi();
}

} // namespace

QString texteAnnulation(const QString& libelle) {
    // For "Bavette" CR LF "1 kg = 12,50 ": ligne1 "Bavette", avantEgal "1 kg ", montant "12,50",
    // giving "ANNULATION Bavette" CR LF "-1 kg  =  -12,50".
    const QString ligne1 = ChampN(libelle, finDeLigne, 1);
    const QString ligne2 = ChampN(libelle, finDeLigne, 2);
    const QString avantEgal = ChampN(ligne2, QStringLiteral("="), 1);
    const QString montant = SansBlancs(ChampN(ligne2, QStringLiteral("="), 2));
    return QStringLiteral("ANNULATION ") + ligne1 + finDeLigne + QLatin1Char('-') + avantEgal +
           QStringLiteral(" = ") + QStringLiteral(" -") + montant;
}

Resultat<int> annulerFacture(QSqlDatabase& base, const QString& numero, const QDateTime& moment) {
    // An empty number returns 0 before any transaction opens.
    if (numero.isEmpty())
        return {0, QString()};
    TransactionEcriture transaction(base);
    if (!transaction.ouverte())
        return Resultat<int>::echec(echecAnnulation(transaction.erreur()));
    QString erreur;
    const auto lignes = lignesFacturees(base, numero, erreur);
    QList<qint64> ecrites;
    // The steps run in order and stop at the first failure; for an unknown number no line is
    // written, but an avoir entry with no lines still is.
    if (!lignes || !ecrireAnnulations(base, *lignes, moment, ecrites, erreur) ||
        !journaliserAvoir(base, numero, ecrites, erreur))
        return Resultat<int>::echec(echecAnnulation(erreur));
    if (!transaction.valider())
        return Resultat<int>::echec(echecAnnulation(transaction.erreur()));
    // Every line read was written, so its count is the number written.
    return {static_cast<int>(lignes->size()), QString()};
}
