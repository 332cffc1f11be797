/*
 * Helpers shared by the till benchmarks. caissePrete opens the database into the context and
 * builds a BAR on it. ouvrirCaisse opens that till for the fixed client. pauseEntrePressions ticks
 * the tape and spins the event loop between presses. enregistrerBancCaisse registers a benchmark
 * with the common settings. InsertionNue prepares one INSERT in its constructor and rebinds and
 * runs it on each inserer call, so the statement is parsed once per object. It reads DateTicket
 * from the referenced context at every call, so that context must outlive it.
 */
#include "caissebanc.h"

#include "core/operations.h"
#include "core/shopdatabase.h"
#include "till/vente.h"

#include <QApplication>
#include <QSqlError>

std::unique_ptr<BAR> caissePrete(benchmark::State& etat, ContexteApplication& contexte,
                                 const QString& chemin) {
    // An empty string from ouvrirBaseDonnees means success; otherwise the benchmark is skipped and
    // the caller gets nullptr.
    const QString erreur = contexte.ouvrirBaseDonnees(chemin);
    if (!erreur.isEmpty()) {
        etat.SkipWithError(qPrintable(erreur));
        return nullptr;
    }
    // Set after the database opens and before BAR is built, so the till is constructed with this
    // settings file.
    contexte.FichierParametres = QStringLiteral("plixor_boucherie.ini");
    return std::make_unique<BAR>(contexte);
}

void ouvrirCaisse(BAR& caisse) {
    caisse.ouvrirPour(clientCaisse, QStringLiteral("Restaurant Le Bœuf d'Or"), std::nullopt,
                      nullptr);
}

void pauseEntrePressions(TicketDeCaisse& ruban) {
    ruban.repositionnementTick();
    QApplication::processEvents();
    QApplication::processEvents();
}

void enregistrerBancCaisse(const std::string& nom,
                           const std::function<void(benchmark::State&)>& banc) {
    benchmark::RegisterBenchmark(nom.c_str(), banc)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

InsertionNue::InsertionNue(const ContexteApplication& contexte)
    : m_contexte(contexte), m_requete(contexte.BaseDonnees) {
    m_requete.prepare(QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                     "paiement, libelle, tauxtva) VALUES (?, ?, ?, ?, ?, 5.5)"));
}

bool InsertionNue::inserer() {
    // Static: the label is built on the first call and reused by every InsertionNue object
    // afterwards.
    static const QString texte =
        libelleVente(ligne1Vente(QStringLiteral("Entrecôte"), QString()),
                     ligne2Vente(1, lireEtiquette(QStringLiteral("25,9 €ht | kg | 1 | 5,5"))));
    m_requete.bindValue(0, clientCaisse);
    m_requete.bindValue(1, texteDateBase(m_contexte.DateTicket));
    // The amount is negative and matches the 25,9 €ht for a quantity of 1 written in the label's
    // tag.
    m_requete.bindValue(2, -25.9);
    m_requete.bindValue(3, codePaiementStocke(QString()));
    m_requete.bindValue(4, texte);
    // False on failure; erreur() then gives the query's last error text.
    return m_requete.exec();
}

QString InsertionNue::erreur() const {
    return m_requete.lastError().text();
}
