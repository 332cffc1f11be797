// plixor_bench_tracabilite: the traceability register's search by code, over the whole
// ten years of the generated shop (a million sale lines), answered from the index of
// codes. Target: under 50 ms. PLIXOR_BENCH_LINES sets the database's size.

#include "banc.h"
#include "exports/registretracabilite.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const std::string nomBanc = "Tracabilite/recherche";
constexpr double cibleMillisecondes = 50;

// The code of the most recent coded line, typed in lower case as a user would.
QString codeCherche(QSqlDatabase& base) {
    QSqlQuery requete(base);
    requete.exec(QStringLiteral(
        "SELECT codebete FROM OPERATIONS WHERE codebete IS NOT NULL ORDER BY id DESC LIMIT 1"));
    return requete.next() ? requete.value(0).toString().toLower() : QString();
}

void recherche(benchmark::State& etat, const QString& reference) {
    const QString erreur = modifierBase(reference, [&etat](QSqlDatabase& base) {
        const QString code = codeCherche(base);
        if (code.isEmpty())
            return QStringLiteral("aucune ligne n'a de code");
        QString erreurLecture;
        qsizetype lignes = 0;
        for (auto _ : etat) {
            const auto registre =
                lireRegistre(base, QDate(2000, 1, 1), QDate(2099, 12, 31), code, erreurLecture);
            lignes = registre ? registre->size() : -1;
        }
        etat.counters["lignes"] = static_cast<double>(lignes);
        return lignes < 0 ? erreurLecture : QString();
    });
    if (!erreur.isEmpty())
        etat.SkipWithError(qPrintable(erreur));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifTemps("registre de traçabilité : recherche d'un code", nomBanc, cibleMillisecondes),
        repere("  lignes trouvées", lireCompteur(nomBanc, "lignes"), ""),
    };
    return executerBanc(argc, argv,
                        {"plixor_bench_tracabilite", BaseDuBanc::reference, false, objectifs,
                         [](const QString& reference) {
                             benchmark::RegisterBenchmark(nomBanc.c_str(), recherche, reference)
                                 ->Unit(benchmark::kMillisecond)
                                 ->Iterations(20);
                             return QString();
                         }});
}
