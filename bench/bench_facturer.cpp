// plixor_bench_facturer: "FACTURER" on 50 open tickets of a client of the generated shop
// database, against one bare durable insert plus the same reads run bare, each measured
// beside it. PLIXOR_BENCH_LINES sets the database's size.

#include "accounts/facturertickets.h"
#include "banc.h"
#include "basetravail.h"
#include "chronometre.h"
#include "core/shopdatabase.h"
#include "generation/catalogue.h"
#include "generation/ecrituresbase.h"
#include "generation/hasard.h"
#include "generation/lignetiree.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

constexpr int ticketsParFacture = 50;
constexpr int client = 1;
constexpr int facturations = 30;
constexpr double cibleMillisecondes = 50;
constexpr double facteurCible = 3;
const std::string nomBanc = "Facturer/50_tickets";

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
            for (int ligne = m_hasard.entier(1, 15); ligne > 0; --ligne)
                ecrireLigneTiree(m_ecritures, m_catalogue, client, texteDateBase(date), m_hasard);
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
                                   "paiement, libelle, tauxtva) VALUES (?, '2040-12-31 23:59:59', "
                                   "-38.85, '   ', ?, 5.5)"));
    requete.addBindValue(client);
    requete.addBindValue(QStringLiteral("Entrecôte FR1\r\n1,5 kg  x 25,9 €ht = 38,85 € ht"));
    chrono.demarrer();
    requete.exec();
    chrono.arreter();
    requete.exec(QStringLiteral("DELETE FROM OPERATIONS WHERE date = '2040-12-31 23:59:59'"));
}

// What "FACTURER" reads, run bare: the highest number and the lines of each ticket with
// their rates.
void lireNu(QSqlDatabase& base, const QList<QDateTime>& dates, Chronometre& chrono) {
    QSqlQuery maximum(base);
    QSqlQuery somme(base);
    maximum.setForwardOnly(true);
    somme.setForwardOnly(true);
    maximum.prepare(QStringLiteral("SELECT max(FACTURE) FROM FACTURES"));
    somme.prepare(QStringLiteral("SELECT prix, tauxtva FROM OPERATIONS WHERE "
                                 "numeroreservation = ? AND date = ? AND facture IS NULL"));
    chrono.demarrer();
    maximum.exec();
    maximum.next();
    benchmark::DoNotOptimize(maximum.value(0));
    for (const QDateTime& date : dates) {
        somme.bindValue(0, client);
        somme.bindValue(1, texteDateBase(date));
        somme.exec();
        while (somme.next())
            benchmark::DoNotOptimize(somme.value(1));
    }
    chrono.arreter();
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
    etat.counters["facturer_ms"] = chronos.facturer.medianeMillisecondes();
    etat.counters["insertion_nue_ms"] = chronos.insertion.medianeMillisecondes();
    etat.counters["lectures_nues_ms"] = chronos.lectures.medianeMillisecondes();
}

void facturer(benchmark::State& etat, const QString& reference) {
    const BaseTravail copie(reference);
    const QString erreur = copie.erreur().isEmpty() ? modifierBase(copie.chemin(),
                                                                   [&etat](QSqlDatabase& base) {
                                                                       facturerRondes(etat, base);
                                                                       return QString();
                                                                   })
                                                    : copie.erreur();
    if (!erreur.isEmpty())
        etat.SkipWithError(qPrintable(erreur));
}

// The bare insert plus the bare reads, the floor of the invoicing.
std::optional<double> lecturesEtInsertion(const Resultats& resultats) {
    const auto insertion = resultats.compteur(nomBanc, "insertion_nue_ms");
    const auto lectures = resultats.compteur(nomBanc, "lectures_nues_ms");
    return insertion && lectures ? std::optional(*insertion + *lectures) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifCompteur("FACTURER, 50 tickets (médiane)", nomBanc, "facturer_ms",
                         cibleMillisecondes, "ms"),
        repere("  insertion durable nue (médiane)", lireCompteur(nomBanc, "insertion_nue_ms"),
               "ms"),
        repere("  lectures de FACTURER nues (médiane)", lireCompteur(nomBanc, "lectures_nues_ms"),
               "ms"),
        {"FACTURER, 50 tickets, contre 3 × (insertion + lectures nues)",
         lireCompteur(nomBanc, "facturer_ms"), "ms",
         [](const Resultats& r) -> std::optional<double> {
             const auto plancher = lecturesEtInsertion(r);
             return plancher ? std::optional(facteurCible * *plancher) : std::nullopt;
         },
         lecturesEtInsertion},
    };
    return executerBanc(argc, argv,
                        {"plixor_bench_facturer", BaseDuBanc::reference, false, objectifs,
                         [](const QString& reference) {
                             benchmark::RegisterBenchmark(nomBanc.c_str(), facturer, reference)
                                 ->Unit(benchmark::kMillisecond)
                                 ->UseManualTime()
                                 ->Iterations(facturations);
                             return QString();
                         }});
}
