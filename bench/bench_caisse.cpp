// plixor_bench_caisse: the real till window, shown offscreen, on a copy of the generated
// database (PLIXOR_BENCH_LINES lines, one million by default).
// - A product press, from the click to the durable row with the tape and the total
//   updated, timed alternately with one bare durable insert of a sale line (the floor:
//   one fsync), on tickets of 15 lines. Target: rapport, the ratio of their medians, at
//   most 1.5.
// - The same on a long ticket of 300 lines. Target: rapport_p99, the 99th percentile of
//   the press against that of the bare insert, at most 2: no press waits for the tape.
// - Changing family, back and forth between two families of 60 products. Target: a
//   median under 10 ms.
// The mediane_* and p99_* counters are over single calls; mediane_affichage_ms is the part
// of the press spent painting the updated tape and display.

#include "banc.h"
#include "basereference.h"
#include "caissebanc.h"
#include "chronometre.h"
#include "controls/boutoneclaire.h"
#include "controls/ticketdecaisse.h"
#include "core/shopdatabase.h"
#include "generation/catalogue.h"
#include "generation/ecrituresbase.h"
#include "till/bar.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int produitsParFamille = 60;
constexpr int lignesTicketCourant = 15;
constexpr int lignesTicketLong = 300;

QStringList famillesDuBanc() {
    return {QStringLiteral("Colis à griller"), QStringLiteral("Plateaux économiques")};
}

ProduitGenere produitDuBanc(int code, const QString& famille, int rang) {
    ProduitGenere produit;
    produit.code = code;
    produit.famille = famille;
    // Captions and prices differ from one family to the other, so every button changes.
    produit.libelle = QStringLiteral("%1 n°%2").arg(famille).arg(rang + 1);
    produit.prix = 6 + 0.25 * (code % 80);
    produit.tauxTva = 5.5;
    produit.mesure = rang % 3 ? QStringLiteral("kg") : QStringLiteral("pièce");
    return produit;
}

int prochainCode(QSqlDatabase& base) {
    QSqlQuery requete(base);
    return requete.exec(QStringLiteral("SELECT max(code) FROM CONSOMMATIONS")) && requete.next()
               ? requete.value(0).toInt() + 1
               : 1;
}

// The two families of the family-change benchmark, added to the scratch copy.
QString ecrireProduits(QSqlDatabase& base) {
    int code = prochainCode(base);
    EcrituresBase ecritures(base);
    base.transaction();
    for (const QString& famille : famillesDuBanc())
        for (int rang = 0; rang < produitsParFamille; ++rang)
            if (!ecritures.ajouterProduit(produitDuBanc(code++, famille, rang))) {
                base.rollback();
                return ecritures.erreur();
            }
    return base.commit() ? QString() : base.lastError().text();
}

// The till open and shown for a client, on the first family; empty when the database
// cannot be opened, with the reason given to the benchmark.
std::unique_ptr<BAR> caisseOuverte(benchmark::State& etat, ContexteApplication& contexte,
                                   const QString& chemin) {
    auto caisse = caissePrete(etat, contexte, chemin);
    if (!caisse)
        return nullptr;
    ouvrirCaisse(*caisse);
    caisse->RafraichirBoutons(QString());
    QApplication::processEvents();
    return caisse;
}

qint64 derniereLigne(QSqlDatabase& base) {
    QSqlQuery requete(base);
    return requete.exec(QStringLiteral("SELECT max(id) FROM OPERATIONS")) && requete.next()
               ? requete.value(0).toLongLong()
               : 0;
}

// A new ticket, and the keyboard focus on the product pressed, where a click leaves it;
// the till's repainting over the screen done before the first press, as it is by the time
// a hand reaches the keys.
void nouveauTicket(BAR& caisse, TicketDeCaisse& ruban) {
    ouvrirCaisse(caisse);
    caisse.findChild<BoutonEclaire*>(QStringLiteral("Consommation(0)"))->setFocus();
    QApplication::processEvents();
    pauseEntrePressions(ruban);
}

// The benchmark's own time is the press alone; a new ticket every `lignesParTicket`
// presses, out of the timing, keeps the tape at that length.
void pressionProduit(benchmark::State& etat, const QString& chemin, int lignesParTicket) {
    ContexteApplication contexte;
    const auto caisse = caisseOuverte(etat, contexte, chemin);
    if (!caisse)
        return;
    InsertionNue insertion(contexte);
    const qint64 premiere = derniereLigne(contexte.BaseDonnees);
    auto* ruban = caisse->findChild<TicketDeCaisse*>(QStringLiteral("Ticket"));
    Chronometre pression;
    Chronometre affichage; // the painting part of the press
    Chronometre brute;
    qint64 pressions = 0;
    for (auto _ : etat) {
        if (pressions++ % lignesParTicket == 0)
            nouveauTicket(*caisse, *ruban);
        pression.demarrer();
        caisse->ConsommationClick(0);
        affichage.demarrer();
        QApplication::processEvents();
        affichage.arreter();
        etat.SetIterationTime(pression.arreter());
        brute.demarrer();
        if (!insertion.inserer()) {
            etat.SkipWithError(qPrintable(insertion.erreur()));
            break;
        }
        brute.arreter();
        pauseEntrePressions(*ruban);
    }
    if (!etat.error_occurred() && derniereLigne(contexte.BaseDonnees) - premiere != 2 * pressions)
        etat.SkipWithError("une pression n'a pas gardé sa ligne");
    etat.counters["mediane_pression_ms"] = pression.medianeMillisecondes();
    etat.counters["mediane_affichage_ms"] = affichage.medianeMillisecondes();
    etat.counters["mediane_insertion_ms"] = brute.medianeMillisecondes();
    etat.counters["rapport"] = pression.medianeMillisecondes() / brute.medianeMillisecondes();
    etat.counters["p99_pression_ms"] = pression.centileMillisecondes(0.99);
    etat.counters["p99_insertion_ms"] = brute.centileMillisecondes(0.99);
    etat.counters["rapport_p99"] =
        pression.centileMillisecondes(0.99) / brute.centileMillisecondes(0.99);
}

qsizetype produitsMontres(const BAR& caisse) {
    const QList<BoutonEclaire*> boutons = caisse.findChildren<BoutonEclaire*>();
    return std::count_if(boutons.begin(), boutons.end(),
                         [](const BoutonEclaire* bouton) { return !bouton->isHidden(); });
}

// A press on a family button: the family strip and the 60 products of the other family
// placed, and the window's pending layout and painting done.
void changementFamille(benchmark::State& etat, const QString& chemin) {
    ContexteApplication contexte;
    const auto caisse = caisseOuverte(etat, contexte, chemin);
    if (!caisse)
        return;
    const QStringList familles = famillesDuBanc();
    caisse->RafraichirBoutons(familles[0]);
    if (produitsMontres(*caisse) != produitsParFamille) {
        etat.SkipWithError("la famille ne montre pas ses 60 produits");
        return;
    }
    Chronometre chronometre;
    int changement = 0;
    for (auto _ : etat) {
        chronometre.demarrer();
        caisse->RafraichirBoutons(familles[changement++ % 2]);
        QApplication::processEvents();
        chronometre.arreter();
    }
    etat.counters["mediane_ms"] = chronometre.medianeMillisecondes();
}

std::string nomPression(int lignesParTicket) {
    const std::string nom = "PressionProduit/lignes:" + std::to_string(lignesDuBanc());
    return lignesParTicket == lignesTicketCourant
               ? nom
               : nom + "/ticket_long:" + std::to_string(lignesParTicket);
}

void enregistrerPression(const QString& copie, int lignesParTicket) {
    enregistrerBancCaisse(nomPression(lignesParTicket), [copie, lignesParTicket](auto& etat) {
        pressionProduit(etat, copie, lignesParTicket);
    });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Objectif> objectifs{
        objectifCompteur("une pression de produit / une insertion brute, médianes",
                         nomPression(lignesTicketCourant), "rapport", 1.5, "x",
                         "mediane_insertion_ms"),
        objectifCompteur("une pression de produit sur un ticket de 300 lignes / une insertion "
                         "brute, 99es centiles",
                         nomPression(lignesTicketLong), "rapport_p99", 2, "x", "p99_insertion_ms"),
        objectifCompteur("changer de famille (60 produits), médiane",
                         "ChangementFamille/produits:60", "mediane_ms", 10, "ms"),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_caisse", BaseDuBanc::copie, true, objectifs, [](const QString& copie) {
             enregistrerPression(copie, lignesTicketCourant);
             enregistrerPression(copie, lignesTicketLong);
             benchmark::RegisterBenchmark("ChangementFamille/produits:60", changementFamille, copie)
                 ->Unit(benchmark::kMillisecond)
                 ->UseRealTime()
                 ->Repetitions(5)
                 ->ReportAggregatesOnly(true);
             return modifierBase(copie, ecrireProduits);
         }});
}
