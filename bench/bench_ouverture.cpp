// plixor_bench_ouverture: opening the till as "Ajouter Ventes" does, on a copy of the
// generated shop, on the screen the platform gives (run it under Xvfb at 1920 x 1080 for
// a real copy of the screen; offscreen, on a screen of 1920 x 1080, it copies nothing and
// only dims a plain picture).
// - OuvertureCaisse: screen copy, dimming, the panel with the family's buttons shown and
//   painted, 100 times, closing in between. Target: median and worst under 50 ms. The
//   first opening (premiere_ms) is the worst as a rule: the window's first showing.
// - PremierePression: the first product press after an opening, against one bare durable
//   insert of a sale line made first after an opening too, each 30 ms after the till
//   showed, when its own events are done; mediane_suivante_ms is the press after it, made
//   as long after, which the opening cannot have slowed. Target: rapport, the ratio of their
//   medians, at most 1.5, as for any press.

#include "banc.h"
#include "caissebanc.h"
#include "chronometre.h"
#include "controls/boutoneclaire.h"
#include "till/bar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int ouvertures = 100;
constexpr double cibleOuvertureMs = 50;
constexpr double ciblePressionRapport = 1.5;

// The till's window shown and painted: on a real display, once the server has exposed it.
bool attendreAffichage(QWidget& fenetre) {
    QElapsedTimer attente;
    attente.start();
    do {
        QApplication::processEvents();
        const QWindow* poignee = fenetre.windowHandle();
        if (poignee && poignee->isExposed())
            return true;
    } while (attente.elapsed() < 2000);
    return false;
}

bool ouvrir(BAR& caisse) {
    ouvrirCaisse(caisse);
    return attendreAffichage(caisse);
}

// No hand presses a key within a few milliseconds of the till showing: the window's own
// events (activation, focus) are done by then.
void laisserReposer() {
    QEventLoop attente;
    QTimer::singleShot(30, &attente, &QEventLoop::quit);
    attente.exec();
}

void fermer(BAR& caisse) {
    caisse.Fermer();
    QApplication::processEvents();
}

void ouvertureCaisse(benchmark::State& etat, const QString& chemin) {
    ContexteApplication contexte;
    QElapsedTimer creation;
    creation.start();
    const auto caisse = caissePrete(etat, contexte, chemin);
    if (!caisse)
        return;
    const double creationMs = creation.nsecsElapsed() / 1e6;
    Chronometre chronometre;
    double pire = 0;
    double premiere = -1;
    for (auto _ : etat) {
        chronometre.demarrer();
        if (!ouvrir(*caisse)) {
            etat.SkipWithError("la caisse ne s'affiche pas");
            return;
        }
        const double secondes = chronometre.arreter();
        pire = std::max(pire, secondes * 1000);
        if (premiere < 0)
            premiere = secondes * 1000;
        etat.SetIterationTime(secondes);
        fermer(*caisse);
    }
    const QSize ecran = QGuiApplication::primaryScreen()->size();
    etat.SetLabel(QStringLiteral("%1 x %2, %3")
                      .arg(ecran.width())
                      .arg(ecran.height())
                      .arg(QGuiApplication::platformName())
                      .toStdString());
    etat.counters["mediane_ms"] = chronometre.medianeMillisecondes();
    etat.counters["pire_ms"] = pire;
    etat.counters["cible_ms"] = cibleOuvertureMs;
    etat.counters["premiere_ms"] = premiere;
    etat.counters["creation_ms"] = creationMs;
}

void premierePression(benchmark::State& etat, const QString& chemin) {
    ContexteApplication contexte;
    const auto caisse = caissePrete(etat, contexte, chemin);
    if (!caisse)
        return;
    InsertionNue insertion(contexte);
    Chronometre pression;
    Chronometre suivante; // the press after it, for comparison
    Chronometre brute;
    for (auto _ : etat) {
        if (!ouvrir(*caisse)) {
            etat.SkipWithError("la caisse ne s'affiche pas");
            return;
        }
        caisse->findChild<BoutonEclaire*>(QStringLiteral("Consommation(0)"))->setFocus();
        laisserReposer();
        pression.demarrer();
        caisse->ConsommationClick(0);
        QApplication::processEvents();
        etat.SetIterationTime(pression.arreter());
        laisserReposer();
        suivante.demarrer();
        caisse->ConsommationClick(0);
        QApplication::processEvents();
        suivante.arreter();
        fermer(*caisse);
        // The bare insert also comes first after an opening, which leaves the processor's
        // caches full of the screen's picture.
        if (!ouvrir(*caisse)) {
            etat.SkipWithError("la caisse ne s'affiche pas");
            return;
        }
        laisserReposer();
        brute.demarrer();
        if (!insertion.inserer()) {
            etat.SkipWithError(qPrintable(insertion.erreur()));
            return;
        }
        brute.arreter();
        fermer(*caisse);
    }
    const double rapport = pression.medianeMillisecondes() / brute.medianeMillisecondes();
    etat.counters["mediane_pression_ms"] = pression.medianeMillisecondes();
    etat.counters["mediane_suivante_ms"] = suivante.medianeMillisecondes();
    etat.counters["mediane_insertion_ms"] = brute.medianeMillisecondes();
    etat.counters["rapport"] = rapport;
    etat.counters["cible_rapport"] = ciblePressionRapport;
}

// The offscreen platform's screen as large as the target's.
bool ecranOffscreen(QTemporaryFile& configuration) {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (!plateforme.isEmpty() && plateforme != "offscreen")
        return true;
    if (!configuration.open())
        return false;
    configuration.write(R"({"screens": [{"name": "ecran", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    configuration.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryFile configuration;
    if (!ecranOffscreen(configuration)) {
        std::fputs("plixor_bench_ouverture : configuration de l'écran impossible\n", stderr);
        return 1;
    }
    const bool ecranReel = QByteArray(qgetenv("QT_QPA_PLATFORM")).startsWith("xcb");
    const std::string ecran = ecranReel ? ", écran X 1920 x 1080" : ", hors écran";
    const std::vector<Objectif> objectifs{
        objectifCompteur("ouvrir la caisse, médiane" + ecran, "OuvertureCaisse", "mediane_ms",
                         cibleOuvertureMs, "ms"),
        objectifCompteur("ouvrir la caisse, pire de 100" + ecran, "OuvertureCaisse", "pire_ms",
                         cibleOuvertureMs, "ms"),
        objectifCompteur(
            "première pression après l'ouverture / une insertion brute, médianes" + ecran,
            "PremierePression", "rapport", ciblePressionRapport, "x", "mediane_insertion_ms"),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_ouverture", BaseDuBanc::copie, true, objectifs, [](const QString& copie) {
             for (const auto& [nom, fonction] : {std::pair{"OuvertureCaisse", &ouvertureCaisse},
                                                 {"PremierePression", &premierePression}})
                 benchmark::RegisterBenchmark(nom, fonction, copie)
                     ->Unit(benchmark::kMillisecond)
                     ->UseManualTime()
                     ->Iterations(ouvertures);
             return QString();
         }});
}
