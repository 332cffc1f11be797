// plixor_bench_demarrage: the program's start-up steps (the backup copy of the database,
// then its opening) on the generated shop database, against a plain copy of the same
// file made durable, each round timing one of each so that both share the disk's state
// of the moment. Target: the start-up within twice the plain copy plus 50 ms.
// PLIXOR_BENCH_LINES sets the database's size.

#include "basereference.h"
#include "basetravail.h"
#include "chronometre.h"
#include "core/demarrage.h"
#include "core/parametreini.h"
#include "lancement.h"
#include "objectif.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int demarrages = 10;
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
    const double copieMs = chronoCopie.medianeMillisecondes();
    const double demarrageMs = chronoDemarrage.medianeMillisecondes();
    etat.counters["copie_simple_ms"] = copieMs;
    etat.counters["demarrage_ms"] = demarrageMs;
    annoncerRepere("copie simple de la base (médiane)", copieMs, "ms");
    annoncerObjectif("démarrage : sauvegarde et ouverture de la base, contre 2 × copie + 50 ms",
                     demarrageMs, facteurCible * copieMs + margeCibleMs, "ms", copieMs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QTemporaryDir reglages;
    if (!reglages.isValid())
        return 1;
    // The settings file goes to a folder of the run, never the machine's own.
    qputenv("PLIXOR_WINDOWS_DIR", reglages.path().toLocal8Bit());
    return lancerSurBaseReference(argc, argv, "plixor_bench_demarrage",
                                  "Demarrage/sauvegarde_et_ouverture", demarrage, demarrages);
}
