// plixor_bench_clients: a shop of ten thousand clients on the real client-account window,
// opened by its start-up and shown offscreen: rebuilding the client list sorted by number and by
// name, and choosing a client (the record and the account lists rebuilt). The targets are on
// the counter mediane_ms, the median of 31 single calls, given between the fastest (min_ms)
// and the slowest (max_ms). PLIXOR_BENCH_LINES sets the size of the generated database the
// clients come from.

#include "accounts/clients.h"
#include "accounts/comptesclients.h"
#include "banc.h"
#include "chronometre.h"
#include "core/demarrage.h"
#include "core/parametreini.h"
#include "core/programlocation.h"
#include "core/shopdatabase.h"
#include "generation/clientsgeneres.h"
#include "generation/ecrituresbase.h"
#include "generation/generateurbase.h"
#include "generation/hasard.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QSignalBlocker>
#include <QSqlError>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int clientsVoulus = 10000;
constexpr int clientChoisi = clientsVoulus / 2;

// The generated database holds one client per hundred lines: a smaller one is topped up
// with generated clients, so the list always holds at least ten thousand.
QString ecrireClients(QSqlDatabase& base) {
    EcrituresBase ecritures(base);
    Hasard hasard(graineParDefaut);
    base.transaction();
    for (int numero = std::max(1, prochainNumeroClient(base).value_or(1)); numero <= clientsVoulus;
         ++numero)
        if (!ecritures.ajouterClient(clientGenere(numero, hasard))) {
            base.rollback();
            return ecritures.erreur();
        }
    return base.commit() ? QString() : base.lastError().text();
}

// The window as the program opens it (its start-up pointed at the scratch copy, in a
// temporary program folder), shown, with the clients listed in the order `tri` and the
// middle client chosen; empty when that fails, with the reason given to the benchmark.
std::unique_ptr<ComptesClients> fenetreOuverte(benchmark::State& etat,
                                               ContexteApplication& contexte, const QString& chemin,
                                               const QString& tri) {
    contexte.FichierParametres = nomFichierParametres;
    contexte.parametre(QStringLiteral("system"), QStringLiteral("database"), chemin, Ecrire);
    auto fenetre = std::make_unique<ComptesClients>(contexte);
    fenetre->Load();
    QComboBox* trier = fenetre->controles().trier;
    trier->setCurrentIndex(trier->findText(tri));
    fenetre->show();
    fenetre->RafraichirListeClients(clientChoisi);
    QApplication::processEvents();
    if (!fenetre->demarrage().erreurBase.isEmpty()) {
        etat.SkipWithError(qPrintable(fenetre->demarrage().erreurBase));
        return nullptr;
    }
    if (trier->currentText() != tri ||
        fenetre->controles().Listclient->model()->rowCount() < clientsVoulus ||
        fenetre->numeroClientCourant() != clientChoisi) {
        etat.SkipWithError("la liste ne montre pas les clients dans l'ordre demandé");
        return nullptr;
    }
    return fenetre;
}

ProgramLocation programmeDuBanc() {
    return {windowsFolder(), QStringLiteral("plixor_boucherie")};
}

void finir(benchmark::State& etat, const Chronometre& chronometre) {
    etat.counters["mediane_ms"] = chronometre.medianeMillisecondes();
    etat.counters["min_ms"] = chronometre.centileMillisecondes(0);
    etat.counters["max_ms"] = chronometre.centileMillisecondes(1);
}

// The list rebuilt as after a change to a client, the chosen client shown again, and the
// window's pending layout and painting done.
void reconstructionListe(benchmark::State& etat, const QString& chemin, const QString& tri) {
    ContexteApplication contexte(programmeDuBanc());
    const auto fenetre = fenetreOuverte(etat, contexte, chemin, tri);
    if (!fenetre)
        return;
    Chronometre chronometre;
    for (auto _ : etat) {
        chronometre.demarrer();
        fenetre->RafraichirListeClients(clientChoisi);
        QApplication::processEvents();
        chronometre.arreter();
    }
    finir(etat, chronometre);
}

// A click on another row of the list, alternately a third and two thirds down: the
// record filled, every account list rebuilt, and the pending layout and painting done.
void selectionClient(benchmark::State& etat, const QString& chemin, const QString& tri) {
    ContexteApplication contexte(programmeDuBanc());
    const auto fenetre = fenetreOuverte(etat, contexte, chemin, tri);
    if (!fenetre)
        return;
    QListView* liste = fenetre->controles().Listclient;
    const int nombre = liste->model()->rowCount();
    const int lignes[] = {nombre / 3, nombre * 2 / 3};
    Chronometre chronometre;
    int clic = 0;
    for (auto _ : etat) {
        chronometre.demarrer();
        {
            const QSignalBlocker bloqueur(liste->selectionModel());
            liste->setCurrentIndex(liste->model()->index(lignes[clic++ % 2], 0));
        }
        fenetre->ListclientClick();
        QApplication::processEvents();
        chronometre.arreter();
    }
    finir(etat, chronometre);
}

void enregistrer(const char* nom, void (*banc)(benchmark::State&, const QString&, const QString&),
                 const QString& chemin, const QString& tri) {
    benchmark::RegisterBenchmark(nom, banc, chemin, tri)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(31);
}

Objectif objectifMediane(std::string libelle, const std::string& banc, double plafond) {
    return avecEtendue(objectifCompteur(std::move(libelle), banc, "mediane_ms", plafond, "ms"),
                       banc, "min_ms", "max_ms");
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifMediane("reconstruire la liste de 10 000 clients triés par numéro, médiane",
                        "ListeClients/tri_par_numero", 5),
        objectifMediane("reconstruire la liste de 10 000 clients triés par nom, médiane",
                        "ListeClients/tri_par_nom", 5),
        objectifMediane("choisir un client parmi 10 000, médiane", "SelectionClient/tri_par_numero",
                        2),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_clients", BaseDuBanc::copie, true, objectifs, [](const QString& copie) {
             const QString parNumero = QStringLiteral("Tri par numéro");
             const QString parNom = QStringLiteral("Tri par nom");
             enregistrer("ListeClients/tri_par_numero", reconstructionListe, copie, parNumero);
             enregistrer("ListeClients/tri_par_nom", reconstructionListe, copie, parNom);
             enregistrer("SelectionClient/tri_par_numero", selectionClient, copie, parNumero);
             return modifierBase(copie, ecrireClients);
         }});
}
