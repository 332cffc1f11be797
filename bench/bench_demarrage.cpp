// plixor_bench_demarrage: the program's start-up steps (the backup copy of the database,
// then its opening) on the generated shop database, against a plain copy of the same
// file made durable, each round timing one of each so that both share the disk's state
// of the moment. Target: the start-up within twice the plain copy plus 50 ms.
// PLIXOR_BENCH_LINES sets the database's size.

#include "banc.h"
#include "basereference.h"
#include "basetravail.h"
#include "chronometre.h"
#include "core/demarrage.h"
#include "core/parametreini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int demarrages = 10;
const std::string nomBanc = "Demarrage/sauvegarde_et_ouverture";
constexpr double facteurCible = 2;
constexpr double margeCibleMs = 50;

// The copy anyone would make of the file: its bytes, flushed to the disk.
bool copieSimple(const QString& source, const QString& destination) {
    QFile::remove(destination);
    if (!QFile::copy(source, destination))
        return false;
    QFile copie(destination);
    return copie.open(QIODevice::ReadWrite) && ::fsync(copie.handle()) == 0;
}

// One start of the program on the settings folder's file, which names the database.
QString demarrerUneFois(const ProgramLocation& programme) {
    ContexteApplication contexte(programme);
    const ResultatDemarrage resultat = demarrer(contexte);
    const QStringList messages = resultat.messages();
    contexte.fermerBaseDonnees();
    if (!resultat.copieFaite && messages.isEmpty())
        return QStringLiteral("la sauvegarde n'a pas été faite");
    return messages.join(QLatin1Char(' '));
}

// Names the database in the settings and keeps two backup copies, so that the rounds
// replace them rather than fill the disk.
void regler(const ProgramLocation& programme, const QString& base) {
    ContexteApplication contexte(programme);
    contexte.FichierParametres = nomFichierParametres;
    const QString section = QStringLiteral("system");
    contexte.parametre(section, QStringLiteral("database"), base, Ecrire);
    contexte.parametre(section, QStringLiteral("sauvegardes nombre"), QStringLiteral("1"), Ecrire);
}

void demarrage(benchmark::State& etat, const QString& reference) {
    const QTemporaryDir dossier(QDir(dossierBases()).filePath(QStringLiteral("demarrage-XXXXXX")));
    const BaseTravail copie(reference);
    if (!dossier.isValid() || !copie.erreur().isEmpty()) {
        etat.SkipWithError("dossier du programme ou copie de la base impossible");
        return;
    }
    const ProgramLocation programme{dossier.path(), QStringLiteral("plixor_boucherie")};
    regler(programme, copie.chemin());
    const QString simple = dossier.filePath(QStringLiteral("copie-simple.mdb"));
    Chronometre chronoCopie;
    Chronometre chronoDemarrage;
    for (auto _ : etat) {
        chronoCopie.demarrer();
        const bool copiee = copieSimple(copie.chemin(), simple);
        chronoCopie.arreter();
        chronoDemarrage.demarrer();
        const QString erreur = demarrerUneFois(programme);
        etat.SetIterationTime(chronoDemarrage.arreter());
        if (!copiee || !erreur.isEmpty()) {
            etat.SkipWithError(qPrintable(copiee ? erreur : QStringLiteral("copie impossible")));
            return;
        }
    }
    etat.counters["copie_simple_ms"] = chronoCopie.medianeMillisecondes();
    etat.counters["demarrage_ms"] = chronoDemarrage.medianeMillisecondes();
}

std::optional<double> cible(const Resultats& resultats) {
    const auto copie = resultats.compteur(nomBanc, "copie_simple_ms");
    return copie ? std::optional(facteurCible * *copie + margeCibleMs) : std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        repere("copie simple de la base (médiane)", lireCompteur(nomBanc, "copie_simple_ms"), "ms"),
        {"démarrage : sauvegarde et ouverture de la base, contre 2 × copie + 50 ms",
         lireCompteur(nomBanc, "demarrage_ms"), "ms", cible,
         lireCompteur(nomBanc, "copie_simple_ms")},
    };
    return executerBanc(argc, argv,
                        {"plixor_bench_demarrage", BaseDuBanc::reference, false, objectifs,
                         [](const QString& reference) {
                             benchmark::RegisterBenchmark(nomBanc.c_str(), demarrage, reference)
                                 ->Unit(benchmark::kMillisecond)
                                 ->UseManualTime()
                                 ->Iterations(demarrages);
                             return QString();
                         }});
}
