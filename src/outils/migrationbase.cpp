/*
 * Copies a fixed list of tables from the SQLite source into the target inside one write
 * transaction. cibleVide first requires the target to hold only the journal's opening entry, which
 * is then deleted so the source journal arrives unchanged. copierTable re-inserts every row with
 * all its columns in rowid order and realigns id counters where the dialect allows it. comparer
 * checks row counts and amount sums before valider; any failure returns before the commit.
 */
#include "outils/migrationbase.h"

#include "core/dialecte.h"
#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/transactionecriture.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace {

// One table to copy: its name, the column summed to check the copy, and the id column whose
// counter is realigned after the copy.
struct TableCopiee {
    const char* nom;
    const char* somme; // the column summed to compare the copy
    const char* id;    // counted by the engine, empty when none
};

// Tables are copied, and then compared, in this order; a table missing from this list is not
// migrated.
const TableCopiee tables[] = {
    {"CONSOMMATIONS", "prix", ""},         {"CLIENTS", "numero", ""},
    {"CLIENTS_FACTURATION", "numero", ""}, {"OPERATIONS", "prix", "id"},
    {"FACTURES", "TotalTTC", ""},          {"FACTURES_TVA", "totalht", ""},
    {"PAIEMENTS", "montant", "id"},        {"JOURNAL", "sequence", ""},
};

// The row count and the sum of the amounts in cents of `table`; nothing when unreadable.
std::optional<std::pair<qint64, qint64>> compte(const QSqlDatabase& base,
                                                const TableCopiee& table) {
    auto requete =
        executerRequete(base, QStringLiteral("SELECT count(*), coalesce(sum(%1), 0) "
                                             "FROM %2")
                                  .arg(QLatin1String(table.somme), QLatin1String(table.nom)));
    if (!requete || !requete->next())
        return std::nullopt;
    // The sum is read as a double and rounded to whole cents. A sum of 19.999999 becomes 2000 on
    // both sides, so float noise does not make equal tables differ. Non-amount columns such as
    // numero are scaled the same way.
    return std::pair{requete->value(0).toLongLong(),
                     std::llround(requete->value(1).toDouble() * 100)};
}

// Empty but for the journal's opening entry, which opening an empty database writes.
bool cibleVide(const QSqlDatabase& cible) {
    for (const TableCopiee& table : tables) {
        const auto lignes = compte(cible, table);
        // JOURNAL may hold one row and every other table none; a count that cannot be read also
        // counts as not empty.
        if (!lignes || lignes->first > (qstrcmp(table.nom, "JOURNAL") == 0 ? 1 : 0))
            return false;
    }
    // The one journal row allowed must be the opening event; any other event means the target has
    // been used.
    auto autre = executerRequete(cible,
                                 QStringLiteral("SELECT count(*) FROM JOURNAL WHERE "
                                                "evenement <> ?"),
                                 {nomEvenement(Evenement::ouverture)});
    return autre && autre->next() && autre->value(0).toLongLong() == 0;
}

bool copierTable(const QSqlDatabase& source, QSqlDatabase& cible, const TableCopiee& table,
                 QString& erreur) {
    QSqlQuery lecture(source);
    // Forward-only reading goes through the rows once, in order, with no backward navigation.
    lecture.setForwardOnly(true);
    if (!lecture.exec(
            QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table.nom)))) {
        erreur = texteErreur(lecture);
        return false;
    }
    // Column names come from the source result, so the target needs columns with the same names.
    const QSqlRecord colonnes = lecture.record();
    QStringList noms;
    QStringList marques;
    for (int i = 0; i < colonnes.count(); ++i) {
        noms.append(colonnes.fieldName(i));
        marques.append(QStringLiteral("?"));
    }
    QSqlQuery ecriture(cible);
    if (!ecriture.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(table.nom), noms.join(u','), marques.join(u',')))) {
        erreur = texteErreur(ecriture);
        return false;
    }
    while (lecture.next()) {
        QVariantList valeurs;
        for (int i = 0; i < colonnes.count(); ++i)
            valeurs.append(lecture.value(i));
        // The one prepared insert is reused for every row; the first row that fails stops the
        // table with reexecuter's error.
        if (!reexecuter(ecriture, valeurs, erreur))
            return false;
    }
    const QString recaler = dialecte(cible).recalerCompteur;
    // Tables with no id entry, or a dialect with an empty recalerCompteur, skip the counter step.
    // Otherwise the statement receives the table as %1 and the id column as %2.
    if (*table.id == '\0' || recaler.isEmpty())
        return true;
    QSqlQuery compteur(cible);
    // Rows keep their source ids; this brings the engine's counter for the id column in line with
    // them.
    if (compteur.exec(recaler.arg(QLatin1String(table.nom), QLatin1String(table.id))))
        return true;
    erreur = texteErreur(compteur);
    return false;
}

QString comparer(const QSqlDatabase& source, const QSqlDatabase& cible) {
    for (const TableCopiee& table : tables) {
        const auto avant = compte(source, table);
        const auto apres = compte(cible, table);
        // A count that cannot be read, or any difference in rows or cents, fails the migration,
        // naming the first table that differs.
        if (!avant || !apres || *avant != *apres)
            return QStringLiteral("la table %1 copiée ne compte pas les mêmes lignes ou "
                                  "montants que l'originale.")
                .arg(QLatin1String(table.nom));
    }
    return {};
}

} // namespace

QString migrerBase(QSqlDatabase& source, QSqlDatabase& cible) {
    // Every early return below happens before valider, so the copy is committed only when every
    // table has been copied and compared.
    TransactionEcriture transaction(cible);
    if (!transaction.ouverte())
        return transaction.erreur();
    if (!cibleVide(cible))
        return QStringLiteral("la base PostgreSQL n'est pas vide : rien n'a été copié.");
    QString erreur;
    // The opening entry is removed so the source journal, including its sequence numbers, is
    // copied as it is. Left in place, it would add one row and make the JOURNAL comparison fail.
    if (!executerRequete(cible, QStringLiteral("DELETE FROM JOURNAL"), {}, &erreur))
        return erreur;
    for (const TableCopiee& table : tables)
        if (!copierTable(source, cible, table, erreur))
            return QStringLiteral("%1 : %2").arg(QLatin1String(table.nom), erreur);
    // The comparison runs inside the open transaction, so the target counts include the rows not
    // yet committed.
    erreur = comparer(source, cible);
    if (!erreur.isEmpty())
        return erreur;
    return transaction.valider() ? QString() : transaction.erreur();
}
