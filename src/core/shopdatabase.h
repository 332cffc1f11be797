#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// The shop database: one SQLite file with the tables OPERATIONS, CONSOMMATIONS,
// CLIENTS, FACTURES and PAIEMENTS, FACTURES_TVA, the totals of each invoice per VAT
// rate, JOURNAL, the chained record of every change to the sales, invoices and
// payments, and CLIENTS_FACTURATION, a client's optional e-invoicing data. Each sale line
// keeps its animal code apart, in OPERATIONS.codebete.

// The schema version this program writes (PRAGMA user_version).
constexpr int versionSchema = 7;

// Date-times are stored as this text, sortable and exact to the second.
inline const QString formatDateBase = QStringLiteral("yyyy-MM-dd HH:mm:ss");
QString texteDateBase(const QDateTime& moment);
QDateTime lireDateBase(const QString& texte);

// Why this user cannot read and write the database file `chemin` (and the journal
// beside it), in French; empty when nothing stands in the way. A missing file is a
// cause unless `creerSiAbsent`. Checked before the engine opens the file, which would
// otherwise leave journal files beside a file it can only read.
QString causeAccesBase(const QString& chemin, bool creerSiAbsent);

// Opens `chemin` on the connection `connexion` (WAL, synchronous FULL), brings its
// schema up to date and makes sure it can be written. A missing file is created only
// when `creerSiAbsent`. Returns the cause in French, empty when the database is open.
QString ouvrirBase(const QString& connexion, const QString& chemin, bool creerSiAbsent);

// Brings an open database to the current schema version in one transaction.
bool mettreAJourSchema(QSqlDatabase& base);

// A complete, consistent copy of the database file `source` written to `destination`
// through SQLite, so data still in the write-ahead log is included. The copy is synced
// under a temporary name before it replaces an earlier one. Returns the cause in French
// when no copy could be made (`destination` is then left as it was), empty otherwise.
QString copierBase(const QString& source, const QString& destination);
