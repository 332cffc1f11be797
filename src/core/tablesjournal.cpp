/*
 * Describes the tables the journal covers: their name, their ORDER BY text, their amount column
 * and whether their key is an integer. The helpers derive a row's key, compare two keys, and turn
 * query rows into Enregistrement values whose column names come from the engine's dialect.
 * lireLignes combines these helpers to read selected rows in a table's order.
 */
#include "core/tablesjournal.h"

#include "core/dialecte.h"
#include "core/requeteliee.h"

#include <QSqlRecord>

const QList<TableJournalisee>& tablesJournalisees() {
    // Built once; the list order is the order in which scellerJournal seals the tables. The
    // FACTURES_TVA order is two columns spliced as text into ORDER BY.
    static const QList<TableJournalisee> tables = {
        {QStringLiteral("OPERATIONS"), QStringLiteral("id"), QStringLiteral("prix"),
         QStringLiteral("facture"), true},
        {QStringLiteral("FACTURES"), QStringLiteral("FACTURE"), QStringLiteral("TotalTTC"),
         QStringLiteral("lettrage"), false},
        {QStringLiteral("FACTURES_TVA"), QStringLiteral("facture, taux"), QStringLiteral("totalht"),
         QString(), false},
        {QStringLiteral("PAIEMENTS"), QStringLiteral("id"), QStringLiteral("montant"),
         QStringLiteral("lettrage"), true},
    };
    return tables;
}

// Linear search; returns null for a table the journal does not cover.
const TableJournalisee* tableJournalisee(const QString& nom) {
    for (const TableJournalisee& table : tablesJournalisees())
        if (table.nom == nom)
            return &table;
    return nullptr;
}

// FACTURES rows are keyed by invoice number, FACTURES_TVA rows by the invoice, a space and the
// canonical rate, and every other table by id.
QString cleEnregistrement(const Enregistrement& enregistrement) {
    if (enregistrement.table == QStringLiteral("FACTURES"))
        return enregistrement.valeur(QStringLiteral("FACTURE")).toString();
    if (enregistrement.table == QStringLiteral("FACTURES_TVA"))
        return enregistrement.valeur(QStringLiteral("facture")).toString() + QLatin1Char(' ') +
               valeurCanonique(enregistrement.valeur(QStringLiteral("taux")));
    return enregistrement.valeur(QStringLiteral("id")).toString();
}

bool clePrecede(const TableJournalisee& table, const QString& a, const QString& b) {
    // Integer keys compare numerically: 9 precedes 10, whereas as text "10" would precede "9".
    if (table.cleEntiere)
        return a.toLongLong() < b.toLongLong();
    return a < b;
}

QStringList colonnesRequete(const QSqlQuery& requete, const QString& table) {
    const QSqlRecord colonnes = requete.record();
    const Dialecte& moteur = dialecte(requete.driver());
    QStringList noms;
    // Names go through the dialect, so the same row read from either engine carries the names the
    // dialect gives.
    for (int i = 0; i < colonnes.count(); ++i)
        noms.append(moteur.nomColonne(table, colonnes.fieldName(i)));
    return noms;
}

Enregistrement enregistrementCourant(const QSqlQuery& requete, const QString& table,
                                     const QStringList& colonnes) {
    Enregistrement enregistrement{table, {}};
    enregistrement.champs.reserve(colonnes.size());
    // Values are taken by position, which matches colonnes only if both come from the same query.
    for (int i = 0; i < colonnes.size(); ++i)
        enregistrement.champs.append({colonnes[i], requete.value(i)});
    return enregistrement;
}

std::optional<QList<Enregistrement>> lireLignes(QSqlDatabase& base, const QString& table,
                                                const QString& condition,
                                                const QVariantList& valeurs, QString& erreur) {
    const TableJournalisee* decrite = tableJournalisee(table);
    // Tables that are not journaled fall back to rowid order. The table and condition are spliced
    // into the SQL, while the values are bound.
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3")
            .arg(table, condition, decrite ? decrite->ordre : QStringLiteral("rowid")),
        valeurs, &erreur);
    // A failed query yields nullopt rather than an empty list.
    if (!requete)
        return std::nullopt;
    QList<Enregistrement> lignes;
    const QStringList colonnes = colonnesRequete(*requete, table);
    while (requete->next())
        lignes.append(enregistrementCourant(*requete, table, colonnes));
    return lignes;
}
