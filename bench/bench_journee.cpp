// plixor_bench_journee: a day of the shop through the program's own writers, on an empty
// database: 20,000 lines rung up, 2,539 invoices, six in ten paid and matched, each write
// durable when its call returns; against a double-entry accounting program's time for it.

#include "accounts/clients.h"
#include "banc.h"
#include "basetravail.h"
#include "core/contexteapplication.h"
#include "journee.h"

#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The same day through a double-entry accounting program on an SQLite book with synchronous
// commits, on this machine: milliseconds per line, per invoice, per payment; the whole day
// in seconds; its peak memory in MiB. The target is ten times faster for the whole day.
constexpr double repereLigne = 2.50;
constexpr double repereFacture = 47;
constexpr double reperePaiement = 29;
constexpr double repereTotal = 217;
constexpr double repereMemoire = 293;
constexpr double facteurCible = 10;

QString verifier(QSqlDatabase& base, const BilanJournee& bilan) {
    const auto compter = [&base](const char* sql) {
        QSqlQuery requete(base);
        return requete.exec(QString::fromLatin1(sql)) && requete.next()
                   ? requete.value(0).toLongLong()
                   : -1;
    };
    if (compter("SELECT count(*) FROM OPERATIONS WHERE facture IS NOT NULL") != lignesJournee ||
        compter("SELECT count(*) FROM FACTURES") != ticketsJournee ||
        compter("SELECT count(*) FROM PAIEMENTS WHERE lettrage IS NOT NULL") !=
            bilan.nombrePaiements ||
        compter("SELECT count(*) FROM FACTURES WHERE lettrage IS NOT NULL") !=
            bilan.nombrePaiements)
        return QStringLiteral("la journée n'a pas tout écrit");
    return {};
}

double memoireMaximaleMio() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void journee(benchmark::State& etat) {
    const BaseTravail copie{QString()};
    ContexteApplication contexte;
    QString erreur =
        copie.erreur().isEmpty() ? contexte.ouvrirBaseDonnees(copie.chemin()) : copie.erreur();
    for (int numero = 1; erreur.isEmpty() && numero <= clientsJournee; ++numero)
        erreur =
            ajouterClient(contexte.BaseDonnees, numero, QStringLiteral("Client %1").arg(numero));
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    const QList<TicketJournee> tickets = journeeGeneree();
    BilanJournee bilan;
    for (auto _ : etat) {
        bilan = jouerJournee(contexte, tickets);
        etat.SetIterationTime(bilan.lignes + bilan.factures + bilan.paiements);
    }
    erreur = bilan.erreur.isEmpty() ? verifier(contexte.BaseDonnees, bilan) : bilan.erreur;
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    etat.counters["ms_par_ligne"] = bilan.lignes * 1000 / lignesJournee;
    etat.counters["ms_par_facture"] = bilan.factures * 1000 / ticketsJournee;
    etat.counters["ms_par_paiement"] = bilan.paiements * 1000 / bilan.nombrePaiements;
    etat.counters["total_s"] = bilan.lignes + bilan.factures + bilan.paiements;
}

// Each figure per call beside the accounting program's; the target is the whole day's.
std::vector<Objectif> objectifs() {
    const std::string banc = "Journee/20000_lignes";
    const std::string comptabilite = "  en comptabilité en partie double";
    return {
        repere("Journée : ms par ligne (AjouterOperation)", lireCompteur(banc, "ms_par_ligne"),
               "ms"),
        repere(comptabilite, lireConstante(repereLigne), "ms"),
        repere("Journée : ms par facture (FACTURER, un ticket)",
               lireCompteur(banc, "ms_par_facture"), "ms"),
        repere(comptabilite, lireConstante(repereFacture), "ms"),
        repere("Journée : ms par paiement (ajout puis lettrage)",
               lireCompteur(banc, "ms_par_paiement"), "ms"),
        repere(comptabilite, lireConstante(reperePaiement), "ms"),
        objectifCompteur("Journée entière (dix fois moins que la comptabilité)", banc, "total_s",
                         repereTotal / facteurCible, "s"),
        repere(comptabilite, lireConstante(repereTotal), "s"),
        repere(
            "Mémoire maximale du programme de mesure",
            [](const Resultats&) { return std::optional(memoireMaximaleMio()); }, "MiB"),
        repere(comptabilite, lireConstante(repereMemoire), "MiB"),
    };
}

} // namespace

int main(int argc, char** argv) {
    return executerBanc(
        argc, argv,
        {"plixor_bench_journee", BaseDuBanc::aucune, false, objectifs(), [](const QString&) {
             benchmark::RegisterBenchmark("Journee/20000_lignes", journee)
                 ->Unit(benchmark::kSecond)
                 ->UseManualTime()
                 ->Iterations(1);
             return QString();
         }});
}
