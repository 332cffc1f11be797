// plixor_bench_clotures: the closings on a scratch copy of the generated shop database.
// Its history is closed once, untimed; then each round journals a day of 300 sale lines
// and times the closing of that day, and times a start-up's call when nothing is left to
// close. Targets: a day's closing under 100 ms; nothing to close under 20 ms.
// PLIXOR_BENCH_LINES sets the database's size.

#include "banc.h"
#include "chronometre.h"
#include "core/journal.h"
#include "journal/clotures.h"

#include <benchmark/benchmark.h>

namespace {

// Used both to register the benchmark and by the objectives to read its counters, so the two must
// stay equal.
const std::string nomBanc = "Clotures/une_journee";
constexpr int lignesParJour = 300;
// The number of rounds; each round journals and closes one more day.
constexpr int journees = 20;

// A day's sale lines in the journal, one entry each, from 8:00 every minute.
QString journaliserJournee(QSqlDatabase& base, const QDate& jour) {
    base.transaction();
    for (int i = 0; i < lignesParJour; ++i) {
        // The same ids, 90000000 to 90000299, are journaled again each day.
        const QString ligne =
            texteCanonique(Enregistrement{QStringLiteral("OPERATIONS"),
                                          {{QStringLiteral("id"), 90000000 + i},
                                           {QStringLiteral("prix"), -12.34},
                                           {QStringLiteral("tauxtva"), i % 5 == 0 ? 20.0 : 5.5}}});
        // Line `i` is stamped at 8:00 plus `i` minutes, so 300 lines span 8:00 to 12:59.
        const auto entree = journaliser(base, Evenement::vente, QStringLiteral("OPERATIONS"),
                                        QString::number(90000000 + i), ligne,
                                        QDateTime(jour, QTime(8, 0)).addSecs(60 * i));
        // Rolled back so a failed day leaves no partial entries behind.
        if (!entree.reussi()) {
            base.rollback();
            return entree.erreur;
        }
    }
    return base.commit() ? QString() : QStringLiteral("commit refusé");
}

void clotures(benchmark::State& etat, QSqlDatabase& base) {
    // The first close is as of tomorrow and takes in all the history that is due; it is not timed.
    QDate jour = QDate::currentDate().addDays(1);
    const auto historique = cloturerPeriodesEchues(base, jour);
    if (!historique.reussi()) {
        etat.SkipWithError(qPrintable(historique.erreur));
        return;
    }
    Chronometre journee;
    Chronometre rien;
    for (auto _ : etat) {
        // Journaling is kept out of the timing; its error is checked only after both closes.
        const QString erreur = journaliserJournee(base, jour);
        journee.demarrer();
        // As of the day after the journaled one, that day is due, so this close must report at
        // least one period.
        const auto cloture = cloturerPeriodesEchues(base, jour.addDays(1));
        etat.SetIterationTime(journee.arreter());
        rien.demarrer();
        // Repeating the same date must find nothing left to close; this is the start-up case timed
        // by `rien`.
        const auto vide = cloturerPeriodesEchues(base, jour.addDays(1));
        rien.arreter();
        if (!erreur.isEmpty() || !cloture.reussi() || cloture.valeur < 1 || vide.valeur != 0) {
            etat.SkipWithError(qPrintable(erreur + cloture.erreur + vide.erreur));
            return;
        }
        // The next round journals the day after this one; for 20 rounds that means tomorrow
        // through twenty days ahead.
        jour = jour.addDays(1);
    }
    etat.counters["historique"] = historique.valeur;
    etat.counters["journee_ms"] = journee.medianeMillisecondes();
    etat.counters["rien_ms"] = rien.medianeMillisecondes();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifCompteur("clôture d'une journée de 300 lignes (médiane)", nomBanc, "journee_ms",
                         100, "ms"),
        objectifCompteur("démarrage sans période à clôturer (médiane)", nomBanc, "rien_ms", 20,
                         "ms"),
        repere("  clôtures de l'historique, faites avant les mesures",
               lireCompteur(nomBanc, "historique"), ""),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_clotures", BaseDuBanc::copie, false, objectifs, [](const QString& copie) {
             // The copy is opened inside each run through `modifierBase`. The callback returns an
             // empty text, so only opening errors come back to this lambda; failures inside
             // `clotures` are reported by `clotures` itself.
             benchmark::RegisterBenchmark(nomBanc.c_str(),
                                          [copie](benchmark::State& etat) {
                                              const QString erreur =
                                                  modifierBase(copie, [&etat](QSqlDatabase& base) {
                                                      clotures(etat, base);
                                                      return QString();
                                                  });
                                              if (!erreur.isEmpty())
                                                  etat.SkipWithError(qPrintable(erreur));
                                          })
                 ->Unit(benchmark::kMillisecond)
                 ->UseManualTime()
                 ->Iterations(journees);
             // Nothing is written before the runs; the history is closed inside the benchmark
             // instead.
             return QString();
         }});
}
