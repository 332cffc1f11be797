// plixor_bench_facturer: "FACTURER" on 50 open tickets of a client of the generated shop
// database, against one bare durable insert plus the same reads run bare, each measured
// beside it. PLIXOR_BENCH_LINES sets the database's size.

#include "accounts/facturertickets.h"
#include "basetravail.h"
#include "catalogue.h"
#include "chronometre.h"
#include "core/shopdatabase.h"
#include "ecrituresbase.h"
#include "hasard.h"
#include "lancement.h"
#include "objectif.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int ticketsParFacture = 50;
constexpr int client = 1;
constexpr int facturations = 30;
constexpr double cibleMillisecondes = 50;
constexpr double facteurCible = 3;

// Writes, without timing them, the open tickets of one invoicing: 1 to 15 lines each,
// dated after every ticket of the shop.
class Tickets {
public:
    explicit Tickets(QSqlDatabase& base)
        : m_base(base), m_ecritures(base), m_hasard(20240613),
          m_catalogue(catalogueGenere(m_hasard)) {}

    QList<QDateTime> ecrire() {
        QList<QDateTime> dates;
        m_base.transaction();
        for (int i = 0; i < ticketsParFacture; ++i) {
            const QDateTime date =
                QDateTime(QDate(2041, 1, 1), QTime(8, 0)).addSecs(60LL * m_rang++);
            for (int ligne = m_hasard.entier(1, 15); ligne > 0; --ligne) {
                const ProduitGenere& produit = m_hasard.parmi(m_catalogue);
                const double quantite = quantiteVendue(produit, m_hasard);
                m_ecritures.ajouterLigne(
                    client, texteDateBase(date), -produit.prix * quantite,
                    texteLigneVente(produit, QStringLiteral("FR1234567890"), quantite));
            }
            dates.append(date);
        }
        m_base.commit();
        return dates;
    }
    QString erreur() const { return m_ecritures.erreur(); }

private:
    QSqlDatabase& m_base;
    EcrituresBase m_ecritures;
    Hasard m_hasard;
    QList<ProduitGenere> m_catalogue;
    int m_rang = 0;
};

// The three figures of one round, each the median over the rounds.
struct Chronos {
    Chronometre facturer;
    Chronometre insertion;
    Chronometre lectures;
};

// One sale line as a single durable statement, removed afterwards without timing.
void insererNu(QSqlDatabase& base, Chronometre& chrono) {
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle) VALUES (?, '2040-12-31 23:59:59', -38.85, "
                                   "'   ', ?)"));
    requete.addBindValue(client);
    requete.addBindValue(QStringLiteral("Entrecôte FR1\r\n1,5 kg  x 25,9 €ht = 38,85 € ht"));
    chrono.demarrer();
    requete.exec();
    chrono.arreter();
    requete.exec(QStringLiteral("DELETE FROM OPERATIONS WHERE date = '2040-12-31 23:59:59'"));
}

// What "FACTURER" reads, run bare: the highest number and the sum of each ticket.
void lireNu(QSqlDatabase& base, const QList<QDateTime>& dates, Chronometre& chrono) {
    QSqlQuery maximum(base);
    QSqlQuery somme(base);
    maximum.setForwardOnly(true);
    somme.setForwardOnly(true);
    maximum.prepare(QStringLiteral("SELECT max(FACTURE) FROM FACTURES"));
    somme.prepare(QStringLiteral("SELECT count(*), sum(prix) FROM OPERATIONS WHERE "
                                 "numeroreservation = ? AND date = ? AND facture IS NULL"));
    chrono.demarrer();
    maximum.exec();
    maximum.next();
    benchmark::DoNotOptimize(maximum.value(0));
    for (const QDateTime& date : dates) {
        somme.bindValue(0, client);
        somme.bindValue(1, texteDateBase(date));
        somme.exec();
        somme.next();
        benchmark::DoNotOptimize(somme.value(1));
    }
    chrono.arreter();
}

void annoncer(const Chronos& chronos) {
    const double facturer = chronos.facturer.medianeMillisecondes();
    const double insertion = chronos.insertion.medianeMillisecondes();
    const double lectures = chronos.lectures.medianeMillisecondes();
    annoncerObjectif("FACTURER, 50 tickets (médiane)", facturer, cibleMillisecondes, "ms");
    annoncerRepere("  insertion durable nue (médiane)", insertion, "ms");
    annoncerRepere("  lectures de FACTURER nues (médiane)", lectures, "ms");
    annoncerObjectif("FACTURER, 50 tickets, contre 3 × (insertion + lectures nues)", facturer,
                     facteurCible * (insertion + lectures), "ms", insertion + lectures);
}

// Each round times a bare insert, the bare reads of a new set of tickets, then the
// invoicing of that set, so that the three share the disk's state of the moment.
void facturerRondes(benchmark::State& etat, QSqlDatabase& base) {
    Tickets tickets(base);
    Chronos chronos;
    for (auto _ : etat) {
        const QList<QDateTime> dates = tickets.ecrire();
        insererNu(base, chronos.insertion);
        lireNu(base, dates, chronos.lectures);
        chronos.facturer.demarrer();
        const auto resultat = facturerTickets(base, client, dates);
        etat.SetIterationTime(chronos.facturer.arreter());
        if (!resultat.reussi() || !tickets.erreur().isEmpty()) {
            etat.SkipWithError(qPrintable(resultat.erreur + tickets.erreur()));
            return;
        }
    }
    etat.counters["insertion_nue_ms"] = chronos.insertion.medianeMillisecondes();
    etat.counters["lectures_nues_ms"] = chronos.lectures.medianeMillisecondes();
    annoncer(chronos);
}

void facturer(benchmark::State& etat, const QString& reference) {
    const BaseTravail copie(reference);
    const QString connexion = QStringLiteral("facturer");
    const QString erreur =
        copie.erreur().isEmpty() ? ouvrirBase(connexion, copie.chemin(), false) : copie.erreur();
    if (erreur.isEmpty()) {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        facturerRondes(etat, base);
        base.close();
    } else {
        etat.SkipWithError(qPrintable(erreur));
    }
    QSqlDatabase::removeDatabase(connexion);
}

} // namespace

int main(int argc, char** argv) {
    return lancerSurBaseReference(argc, argv, "plixor_bench_facturer", "Facturer/50_tickets",
                                  facturer, facturations);
}
