// plixor_bench_fec: the accountant's export of one year (2020) of the generated shop, read
// from the reference database opened read-only, written to a temporary folder. Target:
// under 2 s. PLIXOR_BENCH_LINES sets the database's size.

#include "banc.h"
#include "exports/exportfec.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const std::string nomBanc = "Export/FEC";
constexpr double cibleMillisecondes = 2000;

// The export only reads: the reference is opened read-only and as a file no one changes,
// so that the run leaves it and its folder exactly as they were.
void exportAnnee(benchmark::State& etat, const QString& reference) {
    const QString connexion = QStringLiteral("banc-fec");
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion);
        base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        base.setDatabaseName(QStringLiteral("file:%1?immutable=1").arg(reference));
        QTemporaryDir dossier;
        Resultat<QString> ecrit;
        if (base.open())
            for (auto _ : etat)
                ecrit = exporterFec(base, QDate(2020, 1, 1), QDate(2020, 12, 31), dossier.path(),
                                    ReglagesFec(), {QStringLiteral("73282932000074"), QString()});
        if (!ecrit.reussi() || !base.isOpen())
            etat.SkipWithError(qPrintable(base.isOpen() ? ecrit.erreur : reference));
        else
            etat.counters["octets"] = static_cast<double>(QFileInfo(ecrit.valeur).size());
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifTemps("export FEC d'une année", nomBanc, cibleMillisecondes),
        repere("  taille du fichier (octets)", lireCompteur(nomBanc, "octets"), ""),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_fec", BaseDuBanc::reference, false, objectifs, [](const QString& reference) {
             benchmark::RegisterBenchmark(nomBanc.c_str(), exportAnnee, reference)
                 ->Unit(benchmark::kMillisecond)
                 ->Iterations(3);
             return QString();
         }});
}
