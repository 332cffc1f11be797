#pragma once

#include "core/textecanonique.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <optional>

// The tables the journal keeps: what orders their rows, which column holds their amount,
// and which column a later change stamps (the invoice on a sale line, the matching
// number on an invoice or a payment), null until then.
struct TableJournalisee {
    QString nom;
    QString ordre;   // the ORDER BY of the rows, the key's columns
    QString montant; // counted in cents by the journal's opening seal
    QString tampon;  // empty when no later change touches a row
    bool cleEntiere = false;
};

const QList<TableJournalisee>& tablesJournalisees();
const TableJournalisee* tableJournalisee(const QString& nom);

// The key of a row of its table, as the journal names it: the id, the invoice number, or
// for a row of an invoice's totals per rate the invoice number and the rate.
QString cleEnregistrement(const Enregistrement& enregistrement);
// Orders two keys of one table as its rows are ordered.
bool clePrecede(const TableJournalisee& table, const QString& a, const QString& b);

// The column names of a query's rows from `table`, as the schema spells them.
QStringList colonnesRequete(const QSqlQuery& requete, const QString& table);
// The current row of `requete` as a row of `table`, fields in the query's column order;
// `colonnes` are the query's column names, read once for all its rows.
Enregistrement enregistrementCourant(const QSqlQuery& requete, const QString& table,
                                     const QStringList& colonnes);

// The rows of `table` chosen by `condition` (a WHERE clause with ? marks, bound to
// `valeurs`), every column, in the table's order.
std::optional<QList<Enregistrement>> lireLignes(QSqlDatabase& base, const QString& table,
                                                const QString& condition,
                                                const QVariantList& valeurs, QString& erreur);
