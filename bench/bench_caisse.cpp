// plixor_bench_caisse: the real till window, shown offscreen, on a copy of the generated
// database (PLIXOR_BENCH_LINES lines, one million by default).
// - A product press, from the click to the durable row with the tape and the total
//   updated, timed alternately with one bare durable insert of a sale line (the floor:
//   one fsync). Target: rapport, the ratio of their medians, at most 1.5.
// - Changing family, back and forth between two families of 60 products. Target: a
//   median under 10 ms.
// The mediane_* counters are medians of single calls; mediane_affichage_ms is the part of
// the press spent painting the updated tape and display.

#include "bancfenetres.h"
#include "bar.h"
#include "basereference.h"
#include "basetravail.h"
#include "boutoneclaire.h"
#include "catalogue.h"
#include "chronometre.h"
#include "ecrituresbase.h"
#include "operations.h"
#include "shopdatabase.h"
#include "vente.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int produitsParFamille = 60;
constexpr int pressionsParTicket = 15;
constexpr int clientCaisse = 42;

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

// The two families of the family-change benchmark, added to the scratch copy.
QString ajouterFamilles(const QString& chemin) {
    return modifierBase(chemin, ecrireProduits);
}

// The till open and shown for a client, on the first family; empty when the database
// cannot be opened, with the reason given to the benchmark.
std::unique_ptr<BAR> caisseOuverte(benchmark::State& etat, ContexteApplication& contexte,
                                   const QString& chemin) {
    const QString erreur = contexte.ouvrirBaseDonnees(chemin);
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return nullptr;
    }
    contexte.FichierParametres = QStringLiteral("plixor_boucherie.ini");
    auto caisse = std::make_unique<BAR>(contexte);
    caisse->OuvrirCaisse();
    caisse->definirClient(clientCaisse, QStringLiteral("Restaurant Le Bœuf d'Or"));
    caisse->show();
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

// The row a press stores, through one prepared statement and nothing else.
bool insererLigne(QSqlQuery& requete, const ContexteApplication& contexte) {
    static const QString texte =
        libelleVente(ligne1Vente(QStringLiteral("Entrecôte"), QString()),
                     ligne2Vente(1, lireEtiquette(QStringLiteral("25,9 €ht | kg | 1 | 5,5"))));
    requete.bindValue(0, clientCaisse);
    requete.bindValue(1, texteDateBase(contexte.DateTicket));
    requete.bindValue(2, -25.9);
    requete.bindValue(3, codePaiementStocke(QString()));
    requete.bindValue(4, texte);
    return requete.exec();
}

// A new ticket, and the keyboard focus on the product pressed, where a click leaves it.
void nouveauTicket(ContexteApplication& contexte, BAR& caisse) {
    contexte.LignesAjoutees.clear();
    caisse.OuvrirCaisse();
    caisse.findChild<BoutonEclaire*>(QStringLiteral("Consommation(0)"))->setFocus();
    QApplication::processEvents();
}

// The benchmark's own time is the press alone; a new ticket every fifteen presses, out
// of the timing, keeps the tape at a ticket's usual length.
void pressionProduit(benchmark::State& etat, const QString& chemin) {
    ContexteApplication contexte;
    const auto caisse = caisseOuverte(etat, contexte, chemin);
    if (!caisse)
        return;
    QSqlQuery insertion(contexte.BaseDonnees);
    insertion.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                     "paiement, libelle) VALUES (?, ?, ?, ?, ?)"));
    const qint64 premiere = derniereLigne(contexte.BaseDonnees);
    Chronometre pression;
    Chronometre affichage; // the painting part of the press
    Chronometre brute;
    qint64 pressions = 0;
    for (auto _ : etat) {
        if (pressions++ % pressionsParTicket == 0)
            nouveauTicket(contexte, *caisse);
        pression.demarrer();
        caisse->ConsommationClick(0);
        affichage.demarrer();
        QApplication::processEvents();
        affichage.arreter();
        etat.SetIterationTime(pression.arreter());
        brute.demarrer();
        if (!insererLigne(insertion, contexte)) {
            etat.SkipWithError(qPrintable(insertion.lastError().text()));
            break;
        }
        brute.arreter();
    }
    if (!etat.error_occurred() && derniereLigne(contexte.BaseDonnees) - premiere != 2 * pressions)
        etat.SkipWithError("une pression n'a pas gardé sa ligne");
    etat.counters["mediane_pression_ms"] = pression.medianeMillisecondes();
    etat.counters["mediane_affichage_ms"] = affichage.medianeMillisecondes();
    etat.counters["mediane_insertion_ms"] = brute.medianeMillisecondes();
    etat.counters["rapport"] = pression.medianeMillisecondes() / brute.medianeMillisecondes();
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

} // namespace

int main(int argc, char** argv) {
    return executerBancFenetres(argc, argv, "plixor_bench_caisse", [](const QString& copie) {
        const QString erreur = ajouterFamilles(copie);
        if (!erreur.isEmpty())
            return erreur;
        const std::string taille = "/lignes:" + std::to_string(lignesDuBanc());
        benchmark::RegisterBenchmark(("PressionProduit" + taille).c_str(), pressionProduit, copie)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark("ChangementFamille/produits:60", changementFamille, copie)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        return QString();
    });
}
