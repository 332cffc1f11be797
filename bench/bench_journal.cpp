// plixor_bench_journal: the journal's check (the chain, every hash, the tables held
// against it) on the generated shop database, whose history the generator wrote into its
// journal. Target: under 5 s for ten years (a million sale lines). PLIXOR_BENCH_LINES sets
// the database's size.

#include "banc.h"
#include "journal/verificationjournal.h"

#include <benchmark/benchmark.h>

namespace {

const std::string nomBanc = "Journal/verification";
constexpr double cibleMillisecondes = 5000;

void verification(benchmark::State& etat, const QString& reference) {
    const QString erreur = modifierBase(reference, [&etat](QSqlDatabase& base) {
        RapportJournal rapport;
        for (auto _ : etat)
            rapport = verifierJournal(base, std::nullopt);
        etat.counters["entrees"] = static_cast<double>(rapport.derniere.sequence);
        return rapport.integre ? QString() : rapport.message;
    });
    if (!erreur.isEmpty())
        etat.SkipWithError(qPrintable(erreur));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifTemps("vérification du journal (chaîne et tables)", nomBanc, cibleMillisecondes),
        repere("  entrées du journal", lireCompteur(nomBanc, "entrees"), ""),
    };
    return executerBanc(argc, argv,
                        {"plixor_bench_journal", BaseDuBanc::reference, false, objectifs,
                         [](const QString& reference) {
                             benchmark::RegisterBenchmark(nomBanc.c_str(), verification, reference)
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(3);
                             return QString();
                         }});
}
