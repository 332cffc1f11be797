// plixor_bench: the sale-line write on copies of the generated shop database (built or
// found in its cache; PLIXOR_BENCH_LINES sets its size): the bare durable insert (the
// floor) on an empty database and on a copy, and AjouterOperation on a copy, whose size
// goes into their names. Target: AjouterOperation within the product press's budget of
// 1.5 × the bare insert, of which it is the database's part.

#include "banc.h"
#include "basereference.h"
#include "basetravail.h"
#include "core/contexteapplication.h"
#include "core/operations.h"
#include "core/shopdatabase.h"
#include "till/vente.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int lignesParTicket = 15;

QString texteLigneTypique() {
    return libelleVente(ligne1Vente(QStringLiteral("Entrecôte"), QStringLiteral("FR1234567890")),
                        ligne2Vente(1.5, lireEtiquette(QStringLiteral("25,9 €ht | kg | 1 | 5,5"))));
}

QDateTime debutTickets() {
    return QDateTime(QDate(2030, 1, 7), QTime(9, 0));
}

// The same row as a product press, through one prepared statement and nothing else:
// what durability alone costs on this disk.
void insererLignes(benchmark::State& etat, QSqlDatabase& base) {
    QSqlQuery requete(base);
    if (!requete.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, "
                                        "prix, paiement, libelle, tauxtva) VALUES (?, ?, ?, ?, ?, "
                                        "5.5)"))) {
        etat.SkipWithError(qPrintable(requete.lastError().text()));
        return;
    }
    const QString texte = texteLigneTypique();
    const QString paiement = codePaiementStocke(QString());
    qint64 ligne = 0;
    QString date;
    for (auto _ : etat) {
        if (ligne++ % lignesParTicket == 0)
            date = texteDateBase(debutTickets().addSecs(ligne));
        requete.bindValue(0, 42);
        requete.bindValue(1, date);
        requete.bindValue(2, -38.85);
        requete.bindValue(3, paiement);
        requete.bindValue(4, texte);
        if (!requete.exec()) {
            etat.SkipWithError(qPrintable(requete.lastError().text()));
            break;
        }
    }
    etat.SetItemsProcessed(etat.iterations());
}

void insertionBrute(benchmark::State& etat, const QString& modele) {
    const BaseTravail copie(modele);
    const QString erreur = copie.erreur().isEmpty() ? modifierBase(copie.chemin(),
                                                                   [&etat](QSqlDatabase& base) {
                                                                       insererLignes(etat, base);
                                                                       return QString();
                                                                   })
                                                    : copie.erreur();
    if (!erreur.isEmpty())
        etat.SkipWithError(qPrintable(erreur));
}

// A till press: the line joins the current ticket; a new ticket every fifteen lines.
void ajouterOperation(benchmark::State& etat, const QString& modele) {
    const BaseTravail copie(modele);
    ContexteApplication contexte;
    QString erreur = copie.erreur();
    if (erreur.isEmpty())
        erreur = contexte.ouvrirBaseDonnees(copie.chemin());
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    const QString texte = texteLigneTypique();
    qint64 ligne = 0;
    for (auto _ : etat) {
        if (ligne++ % lignesParTicket == 0) {
            contexte.DateTicket = debutTickets().addSecs(ligne);
            contexte.LignesAjoutees.clear();
        }
        if (const auto vente = AjouterOperation(contexte, 42, -38.85, QString(), texte, tauxReduit);
            !vente.reussi()) {
            etat.SkipWithError(qPrintable(vente.erreur));
            break;
        }
    }
    etat.SetItemsProcessed(etat.iterations());
}

void enregistrer(const std::string& nom, void (*banc)(benchmark::State&, const QString&),
                 const QString& modele) {
    benchmark::RegisterBenchmark(nom.c_str(), banc, modele)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime(); // the time goes into waiting for the disk, not the processor
}

} // namespace

int main(int argc, char** argv) {
    const std::string taille = "/lignes:" + std::to_string(lignesDuBanc());
    const std::vector<Objectif> objectifs{objectifRapport(
        "AjouterOperation / insertion brute, sur " + std::to_string(lignesDuBanc()) + " lignes",
        "AjouterOperation" + taille, "InsertionBrute" + taille, 1.5)};
    return executerBanc(argc, argv,
                        {"plixor_bench", BaseDuBanc::reference, false, objectifs,
                         [&taille](const QString& reference) {
                             enregistrer("InsertionBrute/base_vide", insertionBrute, QString());
                             enregistrer("InsertionBrute" + taille, insertionBrute, reference);
                             enregistrer("AjouterOperation" + taille, ajouterOperation, reference);
                             return QString();
                         }});
}
