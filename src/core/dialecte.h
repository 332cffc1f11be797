#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The few statements the two database engines write differently: SQLite, the embedded
// default, and PostgreSQL, for several tills on one shop database. Everything else the
// program issues is plain SQL both run alike, with bound values.
struct Dialecte {
    // The Qt driver of the engine.
    QString pilote;
    // Begins a write transaction.
    QString debutEcriture;
    // Taken first in every write transaction, so that two tills write one after the
    // other as SQLite's write lock makes them: the invoice, matching and journal numbers
    // each read the last one and add one. Empty when beginning the transaction suffices.
    QString verrouEcriture;
    // Whether a forward-only statement's rows may still be read while other statements run
    // on the connection (PostgreSQL's driver then drops them).
    bool lectureAuFil;
    // Begins a read transaction that sees one moment of the database throughout.
    QString debutLecture;
    // A schema statement as written for SQLite, in this engine's types.
    QString (*schema)(const QString& instruction);
    // The number of columns named ? in the table named ?.
    QString colonnePresente;
    // The expression %1 compared and ordered without regard to letter case.
    QString sansCasse;
    // The column %1 in a condition the engine must not look up in an index of it.
    QString horsIndex;
    // The schema version stored in the database (0 for an empty one; -1 when unreadable),
    // and the version written inside the upgrading transaction.
    int (*lireVersion)(QSqlDatabase& base);
    bool (*ecrireVersion)(QSqlDatabase& base, int version);
    // The name of a column of `table` as the driver gives it, spelt as the schema writes
    // it (PostgreSQL gives every name in lower case): the journal's texts name the columns.
    QString (*nomColonne)(const QString& table, const QString& nom);
    // Brings the counter of the id column %2 of table %1 past the ids copied into it.
    QString recalerCompteur;
    // Run once the tables of the first version exist.
    QStringList complementsSchema;
};

// The dialect of the engine behind `base`, or of `pilote`.
const Dialecte& dialecte(const QSqlDatabase& base);
const Dialecte& dialecte(const QSqlDriver* pilote);
const Dialecte& dialecteSqlite();
const Dialecte& dialectePostgresql();
