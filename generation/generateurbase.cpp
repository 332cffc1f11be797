/*
 * Builds a fresh shop database file from the generation settings. The old file and its WAL side
 * files are removed, and a connection under a unique name is opened. Then catalogue, clients,
 * tickets and invoicing are written, and the journal is rebuilt, all inside one transaction.
 * genererBase owns the connection's lifetime and turns any failure into an empty result, removing
 * the file. decrireBilan formats the counts it returns. Syncing is switched off for the bulk
 * insert and set back to FULL afterwards, whatever the outcome.
 */
#include "generation/generateurbase.h"

#include "core/shopdatabase.h"
#include "generation/ecrituresbase.h"
#include "generation/historiquejournal.h"
#include "generation/remplissage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Removes the -wal and -shm files that SQLite keeps beside the file in WAL mode, so nothing left
// from an earlier file lies next to the new one.
void supprimerBase(const QString& chemin) {
    QFile::remove(chemin);
    QFile::remove(chemin + QStringLiteral("-wal"));
    QFile::remove(chemin + QStringLiteral("-shm"));
}

bool executer(QSqlDatabase& base, const QString& instruction, QString& erreur) {
    QSqlQuery requete(base);
    if (requete.exec(instruction))
        return true;
    erreur = requete.lastError().text();
    return false;
}

// Nothing is synced while the rows go in: a crash only loses a file that is rebuilt
// anyway. The large page cache keeps the OPERATIONS indexes in memory.
bool remplirEnBloc(QSqlDatabase& base, const ReglagesGeneration& reglages, BilanGeneration& bilan,
                   QString& erreur) {
    // A negative cache_size counts kibibytes, so -262144 asks for about 256 MiB of page cache.
    if (!executer(base, QStringLiteral("PRAGMA synchronous=OFF"), erreur) ||
        !executer(base, QStringLiteral("PRAGMA cache_size=-262144"), erreur))
        return false;
    if (!base.transaction()) {
        erreur = base.lastError().text();
        return false;
    }
    bool ok = false;
    {
        // The writers and the filler live only in this block, so they are destroyed before the
        // journal is written and the transaction committed.
        EcrituresBase ecritures(base);
        Remplissage remplissage(ecritures, reglages);
        ok = ecritures.erreur().isEmpty() && remplissage.remplir(bilan);
        if (!ok)
            erreur = ecritures.erreur().isEmpty() ? QStringLiteral("écriture impossible")
                                                  : ecritures.erreur();
    }
    // The journal is rebuilt from the rows just written. It must come after the filling and before
    // the commit, inside the same transaction.
    ok = ok && journaliserHistorique(base, erreur);
    if (ok && !base.commit()) {
        erreur = base.lastError().text();
        ok = false;
    }
    if (!ok)
        base.rollback();
    return executer(base, QStringLiteral("PRAGMA synchronous=FULL"), erreur) && ok;
}

} // namespace

std::optional<BilanGeneration> genererBase(const QString& chemin,
                                           const ReglagesGeneration& reglages, QString* erreur) {
    QElapsedTimer chrono;
    chrono.start();
    supprimerBase(chemin);
    // A fresh UUID in the name keeps this connection from clashing with any other registered
    // connection.
    const QString connexion = QStringLiteral("generation-") + QUuid::createUuid().toString();
    QString probleme = ouvrirBase(connexion, chemin, true);
    BilanGeneration bilan;
    if (probleme.isEmpty()) {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        // The returned bool is not used: success is judged by probleme staying empty.
        remplirEnBloc(base, reglages, bilan, probleme);
        base.close();
    }
    // removeDatabase runs only after the QSqlDatabase copy in the block above has gone out of
    // scope, so the connection is no longer held.
    QSqlDatabase::removeDatabase(connexion);
    if (!probleme.isEmpty()) {
        supprimerBase(chemin);
        if (erreur)
            *erreur = probleme;
        return std::nullopt;
    }
    // The time covers everything from deleting the old file to closing the new one.
    bilan.millisecondes = chrono.elapsed();
    return bilan;
}

QString decrireBilan(const BilanGeneration& bilan) {
    return QStringLiteral("%1 lignes en %2 tickets, %3 clients, %4 produits\n"
                          "%5 factures (%6 tickets facturés), %7 paiements, %8 factures lettrées\n"
                          "construite en %9 s")
        .arg(bilan.lignes)
        .arg(bilan.tickets)
        .arg(bilan.clients)
        .arg(bilan.produits)
        .arg(bilan.factures)
        .arg(bilan.ticketsFactures)
        .arg(bilan.paiements)
        .arg(bilan.lettrages)
        .arg(bilan.millisecondes / 1000.0, 0, 'f', 2);
}
