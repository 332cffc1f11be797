#include "core/dialecte.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>

namespace {

QString schemaSqlite(const QString& instruction) {
    return instruction;
}

QString nomColonneSqlite(const QString&, const QString& nom) {
    return nom;
}

int valeurEntiere(QSqlDatabase& base, const QString& instruction) {
    QSqlQuery requete(base);
    if (!requete.exec(instruction) || !requete.next())
        return -1;
    return requete.value(0).toInt();
}

int lireVersionSqlite(QSqlDatabase& base) {
    return valeurEntiere(base, QStringLiteral("PRAGMA user_version"));
}

bool ecrireVersionSqlite(QSqlDatabase& base, int version) {
    return QSqlQuery(base).exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// PostgreSQL's REAL holds single precision: amounts and rates are doubles, read back
// exactly. Integers are 64 bits wide as SQLite's, and the row ids count by a sequence.
// Texts compare byte by byte, as SQLite compares them, whatever the server's language.
QString schemaPostgresql(const QString& instruction) {
    QString texte = instruction;
    texte.replace(QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
                  QStringLiteral("BIGSERIAL PRIMARY KEY"));
    texte.replace(QStringLiteral(" INTEGER"), QStringLiteral(" BIGINT"));
    texte.replace(QStringLiteral(" REAL"), QStringLiteral(" DOUBLE PRECISION"));
    texte.replace(QStringLiteral(" TEXT"), QStringLiteral(" TEXT COLLATE \"C\""));
    texte.replace(QStringLiteral("codebete COLLATE NOCASE"), QStringLiteral("lower(codebete)"));
    return texte;
}

// The columns the schema spells with capitals, by table.
QString nomColonnePostgresql(const QString& table, const QString& nom) {
    static const QList<QStringList> majuscules = {
        {QStringLiteral("FACTURES"), QStringLiteral("FACTURE"), QStringLiteral("TotalHT"),
         QStringLiteral("TotalTTC")},
        {QStringLiteral("CONSOMMATIONS"), QStringLiteral("TauxTVA")},
    };
    for (const QStringList& colonnes : majuscules)
        if (table.compare(colonnes.first(), Qt::CaseInsensitive) == 0)
            for (const QString& ecrit : colonnes.mid(1))
                if (nom.compare(ecrit, Qt::CaseInsensitive) == 0)
                    return ecrit;
    return nom;
}

// The version is the one row of a table of its own, absent from an empty database.
int lireVersionPostgresql(QSqlDatabase& base) {
    const int presente =
        valeurEntiere(base, QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = "
                                           "current_schema() AND tablename = 'version_schema'"));
    if (presente <= 0)
        return presente;
    return valeurEntiere(base, QStringLiteral("SELECT coalesce(max(version), 0) FROM "
                                              "VERSION_SCHEMA"));
}

bool ecrireVersionPostgresql(QSqlDatabase& base, int version) {
    QSqlQuery requete(base);
    return requete.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS VERSION_SCHEMA "
                                       "(version INTEGER NOT NULL)")) &&
           requete.exec(QStringLiteral("DELETE FROM VERSION_SCHEMA")) &&
           requete.exec(
               QStringLiteral("INSERT INTO VERSION_SCHEMA (version) VALUES (%1)").arg(version));
}

} // namespace

const Dialecte& dialecteSqlite() {
    static const Dialecte sqlite{
        QStringLiteral("QSQLITE"),
        QStringLiteral("BEGIN IMMEDIATE"),
        QString(),
        true,
        QStringLiteral("BEGIN"),
        schemaSqlite,
        QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ?"),
        QStringLiteral("%1 COLLATE NOCASE"),
        QStringLiteral("+%1"),
        lireVersionSqlite,
        ecrireVersionSqlite,
        nomColonneSqlite,
        QString(),
        {},
    };
    return sqlite;
}

// The products and the clients are kept in the order they were added and a client's row
// is found by its place, which SQLite numbers itself (rowid): PostgreSQL is given the
// same column. The journal's lock is a number of the program's own, held to the commit.
const Dialecte& dialectePostgresql() {
    static const Dialecte postgresql{
        QStringLiteral("QPSQL"),
        QStringLiteral("BEGIN"),
        QStringLiteral("SELECT pg_advisory_xact_lock(25122026)"),
        false,
        QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"),
        schemaPostgresql,
        QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = "
                       "current_schema() AND table_name = lower(?) AND column_name = lower(?)"),
        QStringLiteral("lower(%1)"),
        QStringLiteral("%1"),
        lireVersionPostgresql,
        ecrireVersionPostgresql,
        nomColonnePostgresql,
        QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                       "coalesce((SELECT max(%2) FROM %1), 0) + 1, false)"),
        {QStringLiteral("ALTER TABLE CONSOMMATIONS ADD COLUMN IF NOT EXISTS rowid BIGSERIAL"),
         QStringLiteral("ALTER TABLE CLIENTS ADD COLUMN IF NOT EXISTS rowid BIGSERIAL")},
    };
    return postgresql;
}

const Dialecte& dialecte(const QSqlDatabase& base) {
    return dialecte(base.driver());
}

const Dialecte& dialecte(const QSqlDriver* pilote) {
    return pilote && pilote->dbmsType() == QSqlDriver::PostgreSQL ? dialectePostgresql()
                                                                  : dialecteSqlite();
}
