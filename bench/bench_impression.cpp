// plixor_bench_impression: a 500-line invoice (about 20 pages) of a client of the generated
// shop database, on the shop's letterhead: every page composed for the preview, the PDF
// written, plain and as a Factur-X file, and another page shown in the preview window. Each figure
// is printed beside its target. PLIXOR_BENCH_LINES sets the database's size.

#include "banc.h"
#include "controls/picturebox.h"
#include "core/contexteapplication.h"
#include "core/montant.h"
#include "core/parametreini.h"
#include "core/requeteliee.h"
#include "core/shopdatabase.h"
#include "core/totauxtva.h"
#include "core/tva.h"
#include "einvoice/pdffacture.h"
#include "generation/catalogue.h"
#include "generation/clientsgeneres.h"
#include "generation/ecrituresbase.h"
#include "generation/hasard.h"
#include "generation/lignetiree.h"
#include "printing/apercufacture.h"
#include "printing/compositionfacture.h"
#include "printing/documentpdf.h"
#include "printing/feuillea4.h"
#include "printing/impression.h"
#include "printing/surfaceenregistree.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Each line comes from one ecrireLigneTiree call, and all of them are stamped with the same
// invoice number.
constexpr int lignesFacture = 500;
// This one number ties together the invoice, its lines, its per-rate totals and every printing
// call.
const QString numero = QStringLiteral("99999999");

// For example, ranks 0 to 9 fall on 2041-01-02, ranks 10 to 19 on 01-03, and rank 499 on 02-20.
QString dateLigne(int rang) {
    // Tickets of about ten lines, a day apart.
    return texteDateBase(QDateTime(QDate(2041, 1, 2), QTime(9, 0)).addDays(rang / 10));
}

// The invoice and its lines, for a new client of the copy.
QString ecrireFacture(QSqlDatabase& base, int& client) {
    QSqlQuery maximum(base);
    // The new client takes the number after the highest existing one. An empty table yields NULL,
    // read as 0, which gives client 1.
    if (!maximum.exec(QStringLiteral("SELECT max(numero) FROM CLIENTS")) || !maximum.next())
        return maximum.lastError().text();
    client = maximum.value(0).toInt() + 1;
    Hasard hasard(20240202);
    EcrituresBase ecritures(base);
    if (!ecritures.ajouterClient(clientGenere(client, hasard)))
        return ecritures.erreur();
    const QList<ProduitGenere> catalogue = catalogueGenere(hasard);
    // The drawn amounts are accumulated here to become the invoice's pre-tax total. Any failed
    // write or stamp returns the writer's message.
    double total = 0;
    for (int rang = 0; rang < lignesFacture; ++rang) {
        const auto montant =
            ecrireLigneTiree(ecritures, catalogue, client, dateLigne(rang), hasard);
        if (!montant || !ecritures.tamponnerTicket(numero, client, dateLigne(rang)))
            return ecritures.erreur();
        total += *montant;
    }
    // The invoice is dated dateLigne(500), the day after the last ten-line group, and its total
    // with tax is computed at tauxReduit.
    if (!ecritures.ajouterFacture(numero, client, dateLigne(lignesFacture), total,
                                  tauxReduit.ttc(Montant::depuisEuros(total)).euros(), QString()))
        return ecritures.erreur();
    return {};
}

// The invoice's totals per rate, from its lines, as invoicing writes them.
QString ecrireTotauxParTaux(QSqlDatabase& base) {
    TotauxTVA totaux;
    auto lignes = executerRequete(
        base, QStringLiteral("SELECT prix, tauxtva FROM OPERATIONS WHERE facture = ?"), {numero});
    // If the query fails, `lignes` is empty, so no totals are gathered, nothing is inserted and
    // the function returns no error.
    while (lignes && lignes->next())
        totaux.ajouter(lignes->value(0).toDouble(), tauxStocke(lignes->value(1)));
    QString erreur;
    for (const TotauxTVA::Taux& taux : totaux.parTaux())
        if (!executerRequete(base, QStringLiteral("INSERT INTO FACTURES_TVA VALUES (?, ?, ?, ?)"),
                             {numero, taux.taux.pourcent(), taux.ht.euros(), taux.tva.euros()},
                             &erreur))
            return erreur;
    return {};
}

// The shop's legal data the Factur-X file needs.
void ecrireBoutique(const ContexteApplication& contexte) {
    // These are written to the settings' "boutique" section before the Factur-X rounds read them
    // through the context.
    const std::pair<const char*, const char*> reglages[] = {
        {"raison sociale", "Boucherie du banc"},
        {"siret", "73282932000074"},
        {"tva intracommunautaire", "FR44732829320"},
        {"conditions de paiement", "30 jours"},
    };
    for (const auto& [cle, valeur] : reglages)
        contexte.parametre(QStringLiteral("boutique"), QString::fromUtf8(cle),
                           QString::fromUtf8(valeur), Ecrire);
}

QString letterhead(const QString& dossierProgramme) {
    const QString cible = QDir(dossierProgramme).filePath(QStringLiteral("feuille a entete.wmf"));
    // The old file is removed first because QFile::copy does not overwrite an existing
    // destination.
    QFile::remove(cible);
    return QFile::copy(QStringLiteral(PLIXOR_FIXTURES "/boutique.wmf"), cible)
               ? QString()
               : QStringLiteral("papier à en-tête introuvable");
}

// Shared by the setup callback and the four benchmarks through `banc`. The temporary program
// folder holds the settings, the letterhead and the PDFs, and it is deleted when main's local goes
// out of scope.
struct Donnees {
    QString chemin;
    int client = 0;
    QTemporaryDir programme;
};
Donnees* banc = nullptr;

// What the preview does when it opens: every page composed, the last one painted.
void composerApercu(benchmark::State& etat) {
    ContexteApplication contexte({banc->programme.path(), QStringLiteral("plixor_boucherie")});
    contexte.ouvrirBaseDonnees(banc->chemin);
    const EnTete entete = EnTete::charger(banc->programme.path());
    int pages = 0;
    for (auto _ : etat) {
        // A fresh surface each iteration makes every round compose all pages from the start. The
        // current sheet is then rendered at the preview's resolution, as the window would paint
        // it.
        SurfaceEnregistree surface(policeCorps());
        pages =
            imprimer(surface, toutesLesPages, contexte.BaseDonnees, numero, banc->client, entete)
                .derniere;
        benchmark::DoNotOptimize(imageFeuille(surface.feuilleCourante(), pixelsParMmApercu));
    }
    etat.counters["pages"] = pages;
    etat.SetLabel("cible < 100 ms");
}

void ecrirePdf(benchmark::State& etat) {
    ContexteApplication contexte({banc->programme.path(), QStringLiteral("plixor_boucherie")});
    contexte.ouvrirBaseDonnees(banc->chemin);
    const QString fichier = QDir(banc->programme.path()).filePath(QStringLiteral("facture.pdf"));
    for (auto _ : etat) {
        // Unlike the preview round, the letterhead is loaded inside the loop here, so its loading
        // is part of each PDF's time.
        const EnTete entete = EnTete::charger(banc->programme.path());
        ecrireDocumentPdf(fichier, [&](Surface& feuilles) {
            imprimer(feuilles, toutesLesPages, contexte.BaseDonnees, numero, banc->client, entete);
        });
    }
    etat.counters["octets"] = static_cast<double>(QFileInfo(fichier).size());
    etat.SetLabel("cible < 500 ms");
}

// The same PDF as the preview's button writes it: drawn, then finished as a Factur-X file.
void ecrireFacturX(benchmark::State& etat) {
    ContexteApplication contexte({banc->programme.path(), QStringLiteral("plixor_boucherie")});
    contexte.ouvrirBaseDonnees(banc->chemin);
    ecrireBoutique(contexte);
    const QString fichier = QDir(banc->programme.path()).filePath(QStringLiteral("facturx.pdf"));
    for (auto _ : etat) {
        const EnTete entete = EnTete::charger(banc->programme.path());
        const PdfFacture pdf = ecrirePdfFacture(
            fichier,
            [&](Surface& feuilles) {
                imprimer(feuilles, toutesLesPages, contexte.BaseDonnees, numero, banc->client,
                         entete);
            },
            contexte, numero);
        // A missing file or any message counts as a failed round.
        if (!pdf.ecrit || !pdf.message.isEmpty())
            etat.SkipWithError(pdf.message.toStdString().c_str());
    }
    etat.counters["octets"] = static_cast<double>(QFileInfo(fichier).size());
    etat.SetLabel("cible < 500 ms");
}

// A page chosen in the preview's list: composed afresh and painted on the window.
void autrePage(benchmark::State& etat) {
    ContexteApplication contexte({banc->programme.path(), QStringLiteral("plixor_boucherie")});
    contexte.ouvrirBaseDonnees(banc->chemin);
    QWidget fiche;
    Impression& apercu = ouvrirApercuFacture(contexte, fiche, numero, banc->client);
    QApplication::processEvents();
    // Pages are counted as the list's items minus one. The loop then cycles through them: with 20
    // pages, page goes 1, 2, …, 20, then back to 1.
    const int pages = apercu.controles().numeropage->count() - 1;
    int page = 0;
    for (auto _ : etat) {
        page = page % pages + 1;
        apercu.numeropageClick(QString::number(page));
        // repaint() paints immediately, so the painting is inside the timed iteration rather than
        // left to the event loop.
        apercu.controles().fond->repaint();
    }
    etat.SetLabel("cible < 16 ms");
}

} // namespace

int main(int argc, char** argv) {
    Donnees donnees;
    banc = &donnees;
    // The targets are 100, 500, 500 and 16 ms, matching the labels the benchmarks set.
    const std::vector<Objectif> objectifs{
        objectifTemps("composer les 20 pages de l'aperçu d'une facture de 500 lignes, médiane",
                      "apercu_toutes_les_pages_500_lignes", 100),
        objectifTemps("écrire le PDF d'une facture de 500 lignes, médiane", "pdf_500_lignes", 500),
        objectifTemps("écrire le PDF Factur-X d'une facture de 500 lignes, médiane",
                      "facturx_500_lignes", 500),
        objectifTemps("montrer une autre page de l'aperçu, médiane", "apercu_autre_page", 16),
    };
    return executerBanc(
        argc, argv,
        {"plixor_bench_impression", BaseDuBanc::copie, true, objectifs, [](const QString& copie) {
             banc->chemin = copie;
             QString erreur = modifierBase(copie, [](QSqlDatabase& base) {
                 // The invoice, its lines and its per-rate totals are committed together, and only
                 // if every step returned no message.
                 base.transaction();
                 QString ecrit = ecrireFacture(base, banc->client);
                 if (ecrit.isEmpty())
                     ecrit = ecrireTotauxParTaux(base);
                 return ecrit.isEmpty() && base.commit() ? QString() : ecrit;
             });
             // The letterhead is copied only when the database step succeeded, so the first error
             // found is the one returned.
             if (erreur.isEmpty())
                 erreur = letterhead(banc->programme.path());
             for (const auto& [nom, fonction] :
                  {std::pair{"apercu_toutes_les_pages_500_lignes", &composerApercu},
                   {"pdf_500_lignes", &ecrirePdf},
                   {"facturx_500_lignes", &ecrireFacturX},
                   {"apercu_autre_page", &autrePage}})
                 benchmark::RegisterBenchmark(nom, fonction)
                     ->Unit(benchmark::kMillisecond)
                     ->Repetitions(5)
                     ->ReportAggregatesOnly(true);
             return erreur;
         }});
}
