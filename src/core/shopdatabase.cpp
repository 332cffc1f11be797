#include "core/shopdatabase.h"

#include "core/adressebase.h"
#include "core/causesechec.h"
#include "core/dialecte.h"
#include "core/fichiersdurables.h"
#include "core/poigneemoteur.h"
#include "core/remplissagecodebete.h"
#include "core/sceaujournal.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Version 2: the invoices and payments of a client read from covering indexes, in the
// order they are listed, without visiting the tables; each replaces the narrower index it
// starts with. The lines of an invoice are found by an index of invoiced lines only, which
// a sale line joins when it is invoiced, not when it is rung up. (Databases written at this
// version also had a covering index of every line, which version 3 replaces: a database
// brought from version 1 is not given it only to lose it.)
const char* const schemaVersion2[] = {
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

// Version 3: invoicing a ticket no longer rewrites an index entry of each of its lines.
// The open tickets of a client are read from an index of open lines only, which a line
// leaves when it is invoiced (it holds `facture`, always null, so that the engine reads
// nothing else for them); the lines of a ticket are found by client and date-time, which
// invoicing does not change.
const char* const schemaVersion3[] = {
    "CREATE INDEX IF NOT EXISTS operations_ouvertes ON OPERATIONS "
    "(numeroreservation, date, facture, prix) WHERE facture IS NULL",
    "CREATE INDEX IF NOT EXISTS operations_ticket ON OPERATIONS "
    "(numeroreservation, date)",
    "DROP INDEX IF EXISTS operations_compte",
};

// Version 4: each sale line keeps the VAT rate it was sold at (percent; null on lines
// written before, which count at 5.5 %), and each invoice its totals per rate. The index
// of open lines carries the rate, so that an invoice's totals per rate are still read
// from it alone.
const char* const schemaVersion4[] = {
    "ALTER TABLE OPERATIONS ADD COLUMN tauxtva REAL",
    "CREATE TABLE IF NOT EXISTS FACTURES_TVA (facture TEXT, taux REAL, totalht REAL, "
    "tva REAL)",
    "CREATE INDEX IF NOT EXISTS factures_tva_facture ON FACTURES_TVA (facture)",
    "DROP INDEX IF EXISTS operations_ouvertes",
    "CREATE INDEX IF NOT EXISTS operations_ouvertes ON OPERATIONS "
    "(numeroreservation, date, facture, prix, tauxtva) WHERE facture IS NULL",
};

// Version 5: the journal, an entry per change of the sale lines, invoices and payments,
// chained by their hashes (see core/journal.h). Its first entry seals the tables as they
// stood. A day's entries are found by their moment (the closings), an invoice's duplicates
// and the closings of a kind by their kind and key.
const char* const schemaVersion5[] = {
    "CREATE TABLE IF NOT EXISTS JOURNAL (sequence INTEGER PRIMARY KEY, moment TEXT NOT NULL, "
    "evenement TEXT NOT NULL, nomtable TEXT NOT NULL, cle TEXT NOT NULL, "
    "donnees TEXT NOT NULL, precedent TEXT NOT NULL, empreinte TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS journal_moment ON JOURNAL (moment)",
    "CREATE INDEX IF NOT EXISTS journal_evenement ON JOURNAL (evenement, nomtable, cle)",
};

// Version 6: a client's e-invoicing data beside CLIENTS, one optional row per client:
// SIREN, intra-EU VAT number and delivery address (several lines).
const char* const schemaVersion6[] = {
    "CREATE TABLE IF NOT EXISTS CLIENTS_FACTURATION (numero INTEGER PRIMARY KEY, siren TEXT, "
    "tvaintracom TEXT, livraison TEXT)",
};

// Version 7: each sale line keeps its animal code apart (null on lines without one, and on
// older lines whose text does not give it unambiguously), and the register finds a code's
// lines by it, whatever its case, in date order. (The column is added only where missing:
// a file rewound to an older version keeps it.)
const char* const schemaVersion7[] = {
    "CREATE INDEX IF NOT EXISTS operations_codebete ON OPERATIONS "
    "(codebete COLLATE NOCASE, date)",
};

// A schema statement, in the types of the engine behind `base`.
bool executer(QSqlDatabase& base, const char* instruction) {
    QSqlQuery requete(base);
    return requete.exec(dialecte(base).schema(QString::fromLatin1(instruction)));
}

bool ajouterColonneCodeBete(QSqlDatabase& base) {
    QSqlQuery requete(base);
    if (!requete.prepare(dialecte(base).colonnePresente))
        return false;
    requete.addBindValue(QStringLiteral("OPERATIONS"));
    requete.addBindValue(QStringLiteral("codebete"));
    if (!requete.exec() || !requete.next())
        return false;
    return requete.value(0).toInt() > 0 ||
           executer(base, "ALTER TABLE OPERATIONS ADD COLUMN codebete TEXT");
}

// The upgrade's transaction, begun under the engine's write lock: two programs opening an
// empty or older database at once upgrade it once.
bool commencerMiseAJour(QSqlDatabase& base) {
    if (!base.transaction())
        return false;
    const QString verrou = dialecte(base).verrouEcriture;
    if (verrou.isEmpty() || QSqlQuery(base).exec(verrou))
        return true;
    base.rollback();
    return false;
}

bool completerVersion1(QSqlDatabase& base) {
    for (const QString& instruction : dialecte(base).complementsSchema)
        if (!QSqlQuery(base).exec(instruction))
            return false;
    return true;
}

// The engine's settings of every connection, then a write transaction begun, waiting
// the busy time-out, and rolled back, before the schema is brought up to date: a file
// that is no database, that another program holds locked or that the engine can only
// read is found out, with its cause, at start-up rather than at the first sale.
QString preparer(QSqlDatabase& base, const QString& chemin) {
    QSqlQuery requete(base);
    for (const char* instruction : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if (!requete.exec(QLatin1String(instruction)))
            return causeBase(base, requete.lastError(), chemin);
    if (!requete.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return causeBase(base, requete.lastError(), chemin);
    requete.exec(QStringLiteral("ROLLBACK"));
    requete = QSqlQuery();
    if (!mettreAJourSchema(base)) {
        const QSqlError erreur = base.lastError();
        return erreur.type() == QSqlError::NoError
                   ? QStringLiteral("Le schéma de la base « %1 » n'a pas pu être créé.").arg(chemin)
                   : causeBase(base, erreur, chemin);
    }
    return {};
}

QString refus(int erreur, const QString& phrase, const QString& chemin) {
    return erreur == EACCES ? phrase.arg(chemin) : causeSysteme(erreur);
}

// Every account of the shop's group works on the same database: a new database file is
// made writable by the group whatever the umask, and the engine gives its journal files the
// same mode. An empty file is a new database to the engine. Returns errno, 0 on success.
int creerFichierPartage(const QString& chemin) {
    const int descripteur =
        ::open(QFile::encodeName(chemin).constData(), O_WRONLY | O_CREAT | O_EXCL, 0664);
    if (descripteur < 0)
        return errno == EEXIST ? 0 : errno;
    const int erreur = ::fchmod(descripteur, 0664) == 0 ? 0 : errno;
    ::close(descripteur);
    return erreur;
}

// The pages of the open database `base` (the file `source`) as they stand at one moment,
// committed rows still in its log included, copied by the engine's backup into a new file
// at `temporaire`, without a journal: that file is put in place only once complete.
// Returns the cause of a failure, empty on success.
QString copierPages(const QSqlDatabase& base, const QString& source, const QString& temporaire) {
    sqlite3* depart = poigneeMoteur(base);
    if (!depart)
        return causeSysteme(EIO);
    sqlite3* copie = nullptr;
    int code = sqlite3_open_v2(QFile::encodeName(temporaire).constData(), &copie,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(copie, "PRAGMA journal_mode=OFF", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup* sauvegarde = sqlite3_backup_init(copie, "main", depart, "main");
        code = sauvegarde ? sqlite3_backup_step(sauvegarde, -1) : sqlite3_errcode(copie);
        if (sauvegarde && sqlite3_backup_finish(sauvegarde) != SQLITE_OK && code == SQLITE_DONE)
            code = sqlite3_errcode(copie);
    }
    QString erreur;
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        const int systeme = copie ? sqlite3_system_errno(copie) : 0;
        erreur = causeMoteur(code, systeme != 0 ? systeme : sqlite3_system_errno(depart), source,
                             QString::fromUtf8(sqlite3_errstr(code)));
    }
    sqlite3_close(copie);
    return erreur;
}

// The file's bytes copied as they are when its log holds nothing: the log emptied into
// the file first, then a read transaction that keeps any writer's later rows in the log
// and any checkpoint from writing into the file until the copy is done. False when the
// log could not be emptied or filled again before the transaction began.
bool copierFichierFige(QSqlDatabase& base, const QString& source, const QString& temporaire) {
    QSqlQuery requete(base);
    // Another program's write under way is not waited for: the engine's backup takes over.
    requete.exec(QStringLiteral("PRAGMA busy_timeout=0"));
    const bool vide = requete.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")) &&
                      requete.next() && requete.value(0).toInt() == 0;
    requete.exec(QStringLiteral("PRAGMA busy_timeout=3000"));
    if (!vide)
        return false;
    if (!base.transaction())
        return false;
    const QString journal = source + QStringLiteral("-wal");
    bool copie = requete.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) &&
                 QFileInfo(journal).size() == 0;
    requete.finish();
    if (copie)
        copie = QFile::copy(source, temporaire);
    base.rollback();
    if (!copie)
        QFile::remove(temporaire);
    return copie;
}

} // namespace

bool mettreAJourSchema(QSqlDatabase& base) {
    const Dialecte& moteur = dialecte(base);
    int depuis = moteur.lireVersion(base);
    if (depuis < 0)
        return false;
    if (depuis >= versionSchema)
        return true;
    if (!commencerMiseAJour(base))
        return false;
    depuis = moteur.lireVersion(base);
    bool ok = depuis >= 0;
    if (depuis < 1) {
        for (const char* instruction : schemaVersion1)
            ok = ok && executer(base, instruction);
        ok = ok && completerVersion1(base);
    }
    if (depuis < 2)
        for (const char* instruction : schemaVersion2)
            ok = ok && executer(base, instruction);
    if (depuis < 3)
        for (const char* instruction : schemaVersion3)
            ok = ok && executer(base, instruction);
    if (depuis < 4)
        for (const char* instruction : schemaVersion4)
            ok = ok && executer(base, instruction);
    if (depuis < 5) {
        for (const char* instruction : schemaVersion5)
            ok = ok && executer(base, instruction);
        ok = ok && scellerJournal(base).reussi();
    }
    if (depuis < 6)
        for (const char* instruction : schemaVersion6)
            ok = ok && executer(base, instruction);
    if (depuis < 7) {
        ok = ok && ajouterColonneCodeBete(base);
        for (const char* instruction : schemaVersion7)
            ok = ok && executer(base, instruction);
        ok = ok && remplirCodesBetes(base).reussi();
    }
    ok = ok && (depuis >= versionSchema || moteur.ecrireVersion(base, versionSchema));
    if (ok)
        return base.commit();
    base.rollback();
    return false;
}

QString causeAccesBase(const QString& chemin, bool creerSiAbsent) {
    const QFileInfo fichier(chemin);
    if (fichier.isDir())
        return QStringLiteral("« %1 » est un dossier, pas une base de données.").arg(chemin);
    const QByteArray natif = QFile::encodeName(chemin);
    if (fichier.exists()) {
        if (::access(natif.constData(), R_OK) != 0)
            return refus(errno,
                         QStringLiteral("Accès refusé au fichier « %1 » : droits insuffisants."),
                         chemin);
        if (::access(natif.constData(), W_OK) != 0)
            return refus(errno, QStringLiteral("Le fichier « %1 » est en lecture seule."), chemin);
    } else if (!creerSiAbsent) {
        return QStringLiteral("Fichier « %1 » introuvable.").arg(chemin);
    }
    // The write-ahead log and its index are files beside the database.
    const QString dossier = fichier.absolutePath();
    if (::access(QFile::encodeName(dossier).constData(), W_OK | X_OK) != 0)
        return refus(errno,
                     QStringLiteral("Le dossier « %1 » est en lecture seule : la base ne peut pas "
                                    "y écrire son journal."),
                     dossier);
    return {};
}

namespace {

// Opens the PostgreSQL database of the URI `uri` on the connection `connexion` and brings
// its schema up to date; the password is found by libpq itself.
QString ouvrirPostgresql(const QString& connexion, const QString& uri) {
    const Resultat<AdressePostgresql> adresse = lireAdressePostgresql(uri);
    if (!adresse.reussi())
        return adresse.erreur;
    QSqlDatabase base = QSqlDatabase::addDatabase(dialectePostgresql().pilote, connexion);
    if (!base.isValid())
        return QStringLiteral("Le pilote PostgreSQL de Qt est absent (paquet libqt6sql6-psql).");
    base.setHostName(adresse.valeur.hote);
    base.setPort(adresse.valeur.port);
    base.setUserName(adresse.valeur.utilisateur);
    base.setDatabaseName(adresse.valeur.base);
    base.setConnectOptions(QStringLiteral("connect_timeout=10"));
    const QString echec = QStringLiteral("Connexion impossible à la base « %1 » : %2");
    if (!base.open())
        return echec.arg(uri, base.lastError().text());
    // Doubles are sent back as the shortest text that reads back to the same value; the
    // server's notices (an index already there) are not written on the program's output.
    QSqlQuery reglage(base);
    if (!reglage.exec(QStringLiteral("SET extra_float_digits = 1")) ||
        !reglage.exec(QStringLiteral("SET client_min_messages = warning")) ||
        !mettreAJourSchema(base)) {
        const QString cause = base.lastError().text();
        base.close();
        return QStringLiteral("Le schéma de la base « %1 » n'a pas pu être créé : %2")
            .arg(uri, cause);
    }
    return {};
}

} // namespace

QString ouvrirBase(const QString& connexion, const QString& chemin, bool creerSiAbsent) {
    if (estAdressePostgresql(chemin))
        return ouvrirPostgresql(connexion, chemin);
    const QString acces = causeAccesBase(chemin, creerSiAbsent);
    if (!acces.isEmpty())
        return acces;
    if (creerSiAbsent) {
        const int erreur = creerFichierPartage(chemin);
        if (erreur != 0)
            return causeSysteme(erreur);
    }
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
    base.setDatabaseName(chemin);
    base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!base.open())
        return causeBase(base, base.lastError(), chemin);
    const QString erreur = preparer(base, chemin);
    if (!erreur.isEmpty())
        base.close();
    return erreur;
}

QString copierBase(const QString& source, const QString& destination) {
    if (!QFileInfo(source).isFile())
        return QStringLiteral("Fichier « %1 » introuvable.").arg(source);
    const QString connexion = QStringLiteral("copie-") + QUuid::createUuid().toString();
    const QString temporaire = destination + QStringLiteral(".tmp");
    QFile::remove(temporaire);
    QString erreur;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        base.setDatabaseName(source);
        base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
        if (!base.open()) {
            erreur = causeBase(base, base.lastError(), source);
        } else {
            if (!copierFichierFige(base, source, temporaire))
                erreur = copierPages(base, source, temporaire);
        }
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
    if (!erreur.isEmpty()) {
        QFile::remove(temporaire);
        return erreur;
    }
    // The engine does not sync the file its backup writes.
    const int systeme = remplacerParFichierComplet(temporaire, destination);
    return systeme == 0 ? QString() : causeSysteme(systeme);
}
