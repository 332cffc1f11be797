// plixor_bench_comptes: choosing a client with a large account (2,000 open tickets, 500
// invoices, 500 payments) in the generated shop database: the record shown and every
// account list rebuilt on the real window, against the same reads run bare, in 21
// interleaved pairs.
// PLIXOR_BENCH_LINES sets the database's size.

#include "accounts/clients.h"
#include "accounts/comptesclients.h"
#include "banc.h"
#include "core/montant.h"
#include "core/shopdatabase.h"
#include "core/tva.h"
#include "generation/catalogue.h"
#include "generation/clientsgeneres.h"
#include "generation/ecrituresbase.h"
#include "generation/hasard.h"
#include "generation/lignetiree.h"
#include "paires.h"

#include <QApplication>
#include <QListView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

namespace {

// Tickets of ranks 0 to 1999 stay open, and the check in pairesSelection expects exactly this many
// rows in the window's ticket list. Invoiced tickets take the ranks after these, so their dates
// never overlap an open ticket's.
constexpr int ticketsOuverts = 2000;
constexpr int factures = 500;
constexpr int paiements = 500;
// Every ticket gets three drawn lines under one date, so the open tickets write 6,000 lines and
// the invoiced ones 1,500 more.
constexpr int lignesParTicket = 3;

// Each rank is 600 seconds after 2040-01-02 08:00, so every rank has its own date. For example,
// rank 6 gives 09:00 and rank 2000 gives 1,200,000 s later, which is 2040-01-16 05:20.
QString dateTicket(int rang) {
    return texteDateBase(QDateTime(QDate(2040, 1, 2), QTime(8, 0)).addSecs(600LL * rang));
}

// Stops at the first line that fails to write. Lines already written stay until the caller's
// transaction is rolled back.
bool ecrireTicket(EcrituresBase& ecritures, const QList<ProduitGenere>& catalogue, int client,
                  int rang, Hasard& hasard) {
    for (int i = 0; i < lignesParTicket; ++i)
        if (!ecrireLigneTiree(ecritures, catalogue, client, dateTicket(rang), hasard))
            return false;
    return true;
}

// Every other invoice and payment is matched; each invoice covers one ticket of its own.
bool ecrireFactures(EcrituresBase& ecritures, QSqlDatabase& base,
                    const QList<ProduitGenere>& catalogue, int client, Hasard& hasard) {
    // Invoice numbers continue after the highest already in the table. On an empty table max() is
    // NULL, which toLongLong turns into 0, so numbering starts at 1.
    QSqlQuery maximum(base);
    if (!maximum.exec(QStringLiteral("SELECT max(FACTURE) FROM FACTURES")) || !maximum.next())
        return false;
    const qint64 premier = maximum.value(0).toLongLong() + 1;
    for (int i = 0; i < factures; ++i) {
        const int rang = ticketsOuverts + i;
        // The number is zero-padded to eight digits, so premier 1234 with i = 0 gives "00001234".
        const QString numero = QStringLiteral("%1").arg(premier + i, 8, 10, QLatin1Char('0'));
        // Even invoices get the code 9000000 + i, and odd ones get none. Payments use the same
        // formula, so invoice i and payment i share a code whenever i is even.
        const QString lettrage = i % 2 ? QString() : QString::number(9000000 + i);
        // The amounts are negative and grow by one euro per invoice: i = 0 gives -25.00 and i =
        // 499 gives -74.90.
        const Montant ht = Montant::depuisCentimes(-2500 - 100 * i);
        // The ticket is written, then stamped with the number, then the invoice is added. The
        // stamped lines no longer match "facture IS NULL", so they leave the open-ticket reads.
        if (!ecrireTicket(ecritures, catalogue, client, rang, hasard) ||
            !ecritures.tamponnerTicket(numero, client, dateTicket(rang)) ||
            !ecritures.ajouterFacture(numero, client, dateTicket(rang), ht.euros(),
                                      tauxReduit.ttc(ht).euros(), lettrage))
            return false;
    }
    return true;
}

bool ecrireCompte(EcrituresBase& ecritures, QSqlDatabase& base, int client) {
    // A fixed seed makes every run draw the same client, catalogue, lines and payment types. The
    // order of the draws below is part of that.
    Hasard hasard(20240101);
    if (!ecritures.ajouterClient(clientGenere(client, hasard)))
        return false;
    const QList<ProduitGenere> catalogue = catalogueGenere(hasard);
    for (int rang = 0; rang < ticketsOuverts; ++rang)
        if (!ecrireTicket(ecritures, catalogue, client, rang, hasard))
            return false;
    if (!ecrireFactures(ecritures, base, catalogue, client, hasard))
        return false;
    const QStringList types{QStringLiteral("CB"), QStringLiteral("CHQ"), QStringLiteral("ESP")};
    // Payment i is worth 20 + i and is dated i days after 2040-02-01. Its type is drawn from the
    // three codes.
    for (int i = 0; i < paiements; ++i) {
        const QString date =
            QDateTime(QDate(2040, 2, 1).addDays(i), QTime()).toString(formatDateBase);
        if (!ecritures.ajouterPaiement(client, 20 + i, hasard.parmi(types), date,
                                       i % 2 ? QString() : QString::number(9000000 + i)))
            return false;
    }
    return true;
}

// Adds the large account to the scratch copy, in one transaction.
QString ajouterGrandCompte(QSqlDatabase& base, int& client) {
    // The number is written back to main's variable before anything is inserted, so the benchmark
    // later looks up this same client.
    client = prochainNumeroClient(base).value_or(0);
    EcrituresBase ecritures(base);
    // All of the account's writes share one transaction, so any failure rolls back the whole
    // account.
    base.transaction();
    if (ecritures.erreur().isEmpty() && ecrireCompte(ecritures, base, client) && base.commit())
        return {};
    // The writer's own message is preferred, and the database's last error is the fallback.
    const QString erreur =
        ecritures.erreur().isEmpty() ? base.lastError().text() : ecritures.erreur();
    base.rollback();
    return erreur;
}

// The reads behind the record and the lists, each row's values read and nothing built.
void lireNu(QSqlDatabase& base, const QString& instruction, const QVariantList& valeurs) {
    // Forward-only, with every column of every row read through DoNotOptimize, so each row's
    // values are actually fetched without building anything from them.
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    requete.prepare(instruction);
    for (const QVariant& valeur : valeurs)
        requete.addBindValue(valeur);
    requete.exec();
    while (requete.next())
        for (int i = 0; i < requete.record().count(); ++i)
            benchmark::DoNotOptimize(requete.value(i));
}

void requetesNues(QSqlDatabase& base, int client) {
    lireNu(base,
           QStringLiteral("SELECT numero, nom, adresse, telephone, fax, email FROM CLIENTS "
                          "WHERE numero = ? LIMIT 1"),
           {client});
    // Open lines are summed per date, which gives one row per open ticket because each ticket has
    // its own date.
    lireNu(base,
           QStringLiteral("SELECT date, sum(prix) FROM OPERATIONS WHERE numeroreservation = ? "
                          "AND facture IS NULL GROUP BY date ORDER BY date"),
           {client});
    lireNu(base,
           QStringLiteral("SELECT FACTURE, TotalTTC, lettrage FROM FACTURES WHERE "
                          "numeroreservation = ? ORDER BY FACTURE"),
           {client});
    // Lists the distinct payment types by repeatedly taking the smallest type above the previous
    // one. With CB, CHQ and ESP, the fourth step yields NULL, which stops the recursion and is
    // filtered out.
    lireNu(base,
           QStringLiteral("WITH RECURSIVE types(type) AS (SELECT min(type) FROM PAIEMENTS "
                          "UNION ALL SELECT (SELECT min(type) FROM PAIEMENTS WHERE type > "
                          "types.type) FROM types WHERE types.type IS NOT NULL) SELECT type "
                          "FROM types WHERE type IS NOT NULL ORDER BY type"),
           {});
    lireNu(base,
           QStringLiteral("SELECT id, type, montant, date, lettrage FROM PAIEMENTS WHERE "
                          "numeroreservation = ? ORDER BY id"),
           {client});
}

// A click on the client's row of the list (the record filled, every list rebuilt, the
// window's pending layout and painting done), paired each time with the same reads run
// bare on a connection of their own.
void pairesSelection(benchmark::State& etat, QSqlDatabase& base, const QString& chemin,
                     int client) {
    // The window opens the file on its own connection, apart from the bare reads' `base`, so the
    // two sides don't share a connection.
    ContexteApplication contexte;
    const QString erreur = contexte.ouvrirBaseDonnees(chemin);
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    ComptesClients fenetre{contexte};
    fenetre.show();
    // The first selection and the pending events are handled before timing, so every measured
    // click starts from an already-built window.
    fenetre.RafraichirListeClients(client);
    QApplication::processEvents();
    // The 2,000-row check proves the selection really rebuilds the ticket list; otherwise the
    // pairs would time an empty window.
    if (fenetre.controles().listetickets->model()->rowCount() != ticketsOuverts) {
        etat.SkipWithError("le choix du client ne reconstruit pas la liste des tickets");
        return;
    }
    Paires paires;
    // Each iteration times one pair: the bare reads, then the click with its pending layout and
    // painting.
    for (auto _ : etat)
        paires.mesurer([&] { requetesNues(base, client); },
                       [&] {
                           fenetre.ListclientClick();
                           QApplication::processEvents();
                       });
    paires.noter(etat);
}

void selectionClient(benchmark::State& etat, const QString& chemin, int client) {
    // The named connection is removed only after the `base` handle's block has ended. Qt's
    // removeDatabase expects no QSqlDatabase object to be using the connection at that point.
    const QString connexion = QStringLiteral("requetes-nues");
    const QString erreur = ouvrirBase(connexion, chemin, false);
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
    } else {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        pairesSelection(etat, base, chemin, client);
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

} // namespace

constexpr const char* nomBanc = "SelectionClient";

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        avecEtendue(objectifCompteur("choisir le client au grand compte / les mêmes requêtes "
                                     "nues, médiane de paires alternées",
                                     nomBanc, "rapport", 1.5, "x", "nue_ms"),
                    nomBanc, "rapport_min", "rapport_max"),
        avecEtendue(objectifCompteur("choisir le client au grand compte, médiane", nomBanc,
                                     "programme_ms", 8, "ms"),
                    nomBanc, "programme_min_ms", "programme_max_ms"),
    };
    // This is filled by ajouterGrandCompte inside the setup callback before RegisterBenchmark
    // reads it, so the registered benchmark receives the new client's number.
    int client = 0;
    return executerBanc(argc, argv,
                        {"plixor_bench_comptes", BaseDuBanc::copie, true, objectifs,
                         [&client](const QString& copie) {
                             const QString erreur =
                                 modifierBase(copie, [&client](QSqlDatabase& base) {
                                     return ajouterGrandCompte(base, client);
                                 });
                             // One run of single calls in pairs: the medians and the spread are the
                             // pairs'.
                             benchmark::RegisterBenchmark(nomBanc, selectionClient, copie, client)
                                 ->Unit(benchmark::kMillisecond)
                                 ->UseRealTime()
                                 ->Iterations(21);
                             return erreur;
                         }});
}
