#include "shopdatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

QString texteDateBase(const QDateTime& moment) {
    return moment.toString(formatDateBase);
}

QDateTime lireDateBase(const QString& texte) {
    return QDateTime::fromString(texte, formatDateBase);
}

namespace {

const char* const schemaVersion1[] = {
    "CREATE TABLE IF NOT EXISTS OPERATIONS (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "numeroreservation INTEGER, date TEXT, prix REAL, paiement TEXT, libelle TEXT, "
    "facture TEXT)",
    "CREATE TABLE IF NOT EXISTS CONSOMMATIONS (code INTEGER, famille TEXT, libelle TEXT, "
    "prix REAL, TauxTVA REAL, mesure TEXT)",
    "CREATE TABLE IF NOT EXISTS CLIENTS (numero INTEGER, nom TEXT, adresse TEXT, "
    "telephone TEXT, fax TEXT, email TEXT)",
    "CREATE TABLE IF NOT EXISTS FACTURES (FACTURE TEXT UNIQUE, numeroreservation INTEGER, "
    "date TEXT, TotalHT REAL, TotalTTC REAL, tva REAL, lettrage TEXT)",
    "CREATE TABLE IF NOT EXISTS PAIEMENTS (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "numeroreservation INTEGER, montant REAL, type TEXT, date TEXT, lettrage TEXT)",
    "CREATE INDEX IF NOT EXISTS operations_ticket ON OPERATIONS (numeroreservation, date)",
    "CREATE INDEX IF NOT EXISTS operations_facture ON OPERATIONS (facture)",
    "CREATE INDEX IF NOT EXISTS consommations_famille ON CONSOMMATIONS (famille)",
    "CREATE INDEX IF NOT EXISTS consommations_code ON CONSOMMATIONS (code)",
    "CREATE INDEX IF NOT EXISTS clients_numero ON CLIENTS (numero, nom)",
    "CREATE INDEX IF NOT EXISTS factures_client ON FACTURES (numeroreservation)",
    "CREATE INDEX IF NOT EXISTS factures_lettrage ON FACTURES (lettrage)",
    "CREATE INDEX IF NOT EXISTS paiements_client ON PAIEMENTS (numeroreservation)",
    "CREATE INDEX IF NOT EXISTS paiements_type ON PAIEMENTS (type)",
};

// Version 2: the account lists of a client read from covering indexes, in the order
// they are listed, without visiting the tables; each replaces the narrower index it
// starts with. The lines of an invoice are found by an index of invoiced lines only, which
// a sale line joins when it is invoiced, not when it is rung up.
const char* const schemaVersion2[] = {
    "CREATE INDEX IF NOT EXISTS operations_compte ON OPERATIONS "
    "(numeroreservation, date, facture, prix)",
    "DROP INDEX IF EXISTS operations_ticket",
    "CREATE INDEX IF NOT EXISTS operations_facturees ON OPERATIONS (facture) "
    "WHERE facture IS NOT NULL",
    "DROP INDEX IF EXISTS operations_facture",
    "CREATE INDEX IF NOT EXISTS factures_compte ON FACTURES "
    "(numeroreservation, FACTURE, TotalTTC, lettrage)",
    "DROP INDEX IF EXISTS factures_client",
    "CREATE INDEX IF NOT EXISTS paiements_compte ON PAIEMENTS "
    "(numeroreservation, id, type, montant, date, lettrage)",
    "DROP INDEX IF EXISTS paiements_client",
};

bool executer(QSqlDatabase& base, const char* instruction) {
    QSqlQuery requete(base);
    return requete.exec(QString::fromLatin1(instruction));
}

int lireVersion(QSqlDatabase& base) {
    QSqlQuery requete(base);
    if (!requete.exec(QStringLiteral("PRAGMA user_version")) || !requete.next())
        return -1;
    return requete.value(0).toInt();
}

QString erreurDe(const QSqlQuery& requete) {
    const QString texte = requete.lastError().driverText();
    const QString detail = requete.lastError().databaseText();
    return detail.isEmpty() ? texte : detail;
}

} // namespace

bool mettreAJourSchema(QSqlDatabase& base) {
    const int depuis = lireVersion(base);
    if (depuis < 0)
        return false;
    if (depuis >= versionSchema)
        return true;
    if (!base.transaction())
        return false;
    bool ok = true;
    if (depuis < 1)
        for (const char* instruction : schemaVersion1)
            ok = ok && executer(base, instruction);
    if (depuis < 2)
        for (const char* instruction : schemaVersion2)
            ok = ok && executer(base, instruction);
    ok = ok && executer(base, "PRAGMA user_version = 2");
    if (ok)
        return base.commit();
    base.rollback();
    return false;
}

QString ouvrirBase(const QString& connexion, const QString& chemin, bool creerSiAbsent) {
    const QFileInfo fichier(chemin);
    if (fichier.isDir())
        return QStringLiteral("« %1 » est un dossier, pas une base de données.").arg(chemin);
    if (!fichier.exists() && !creerSiAbsent)
        return QStringLiteral("Fichier « %1 » introuvable.").arg(chemin);

    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
    base.setDatabaseName(chemin);
    base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!base.open())
        return base.lastError().text();

    // The first statement reads the file: a file that is no database or that another
    // program holds locked is found out here, not at the first sale.
    QSqlQuery requete(base);
    if (!requete.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !requete.exec(QStringLiteral("PRAGMA synchronous=FULL"))) {
        const QString erreur = erreurDe(requete);
        requete = QSqlQuery();
        base.close();
        return erreur;
    }
    requete = QSqlQuery();
    if (!mettreAJourSchema(base)) {
        const QString erreur = base.lastError().text();
        base.close();
        return erreur.trimmed().isEmpty()
                   ? QStringLiteral("Le schéma de la base « %1 » n'a pas pu être créé.").arg(chemin)
                   : erreur;
    }
    return {};
}

bool copierBase(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isFile())
        return false;
    const QString connexion = QStringLiteral("copie-") + QUuid::createUuid().toString();
    const QString temporaire = destination + QStringLiteral(".tmp");
    QFile::remove(temporaire);
    bool ok = false;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        base.setDatabaseName(source);
        base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (base.open()) {
            QSqlQuery requete(base);
            requete.prepare(QStringLiteral("VACUUM INTO ?"));
            requete.addBindValue(temporaire);
            ok = requete.exec();
        }
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
    if (!ok) {
        QFile::remove(temporaire);
        return false;
    }
    QFile::remove(destination);
    return QFile::rename(temporaire, destination);
}
