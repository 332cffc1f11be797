#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The shop database: one SQLite file with the tables OPERATIONS, CONSOMMATIONS,
// CLIENTS, FACTURES and PAIEMENTS.

// The schema version this program writes (PRAGMA user_version).
constexpr int versionSchema = 2;

// Date-times are stored as this text, sortable and exact to the second.
inline const QString formatDateBase = QStringLiteral("yyyy-MM-dd HH:mm:ss");
QString texteDateBase(const QDateTime& moment);
QDateTime lireDateBase(const QString& texte);

// Opens `chemin` on the connection `connexion` (WAL, synchronous FULL) and brings its
// schema up to date. A missing file is created only when `creerSiAbsent`. Returns the
// error's description, empty when the database is open.
QString ouvrirBase(const QString& connexion, const QString& chemin, bool creerSiAbsent);

// Brings an open database to the current schema version in one transaction.
bool mettreAJourSchema(QSqlDatabase& base);

// A complete, consistent copy of the database file `source` written to `destination`
// (replacing it) through SQLite, so data still in the write-ahead log is included.
// Nothing is written when the source does not exist or cannot be read.
bool copierBase(const QString& source, const QString& destination);
