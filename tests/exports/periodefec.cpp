/*
 * Builds the PeriodeFec month through the program's own functions: sale tickets, invoicing, a
 * cancellation, payments and a journaled matching, plus one invoice inserted by SQL. Invoice
 * numbers follow creation order, and the tests name documents by those numbers, so the steps of
 * SetUp must keep their order.
 */
#include "periodefec.h"

#include "accounts/ajoutpaiement.h"
#include "accounts/annulationfacture.h"
#include "accounts/clients.h"
#include "accounts/facturertickets.h"
#include "core/journal.h"
#include "core/operations.h"
#include "core/parametreini.h"
#include "sqlessai.h"

#include <QFile>

namespace {

// Every moment of the fixture falls in the same month of the same year, on the hour.
QDateTime le(int jour, int heure) {
    return QDateTime(QDate(2026, 3, jour), QTime(heure, 0));
}

} // namespace

// AjouterOperation stamps each line with DateTicket, so setting it first groups the lines into one
// ticket at that moment; sales are passed as negative prices.
void PeriodeFec::ticket(int client, const QDateTime& moment,
                        const QList<std::pair<double, double>>& lignes) {
    m_contexte.DateTicket = moment;
    for (const auto& [prix, taux] : lignes)
        ASSERT_TRUE(AjouterOperation(m_contexte, client, prix, QString(), QStringLiteral("Boeuf"),
                                     *TauxTVA::depuisPourcent(taux))
                        .reussi());
}

// Invoices the one ticket; the moment given becomes the invoice's own date.
void PeriodeFec::facturer(int client, const QDateTime& ticket, const QDateTime& moment) {
    const auto facture = facturerTickets(base(), client, QList<QDateTime>{ticket}, moment);
    ASSERT_TRUE(facture.reussi()) << facture.erreur.toStdString();
}

void PeriodeFec::SetUp() {
    // The settings file must be set before the base opens.
    m_contexte.FichierParametres = m_dossiers.settingsFile();
    ASSERT_EQ(m_contexte.ouvrirBaseDonnees(m_dossiers.baseDonnees()), QString());
    ASSERT_EQ(ajouterClient(base(), 1, QStringLiteral("Lœuvre Françoise")), QString());
    ASSERT_EQ(ajouterClient(base(), 2, QStringLiteral("Café \"Le Coin\"\tchez\nPaul")), QString());
    ticket(1, le(2, 10), {{-10.00, 5.5}, {-20.00, 20}});
    facturer(1, le(2, 10), le(3, 12));
    // Cancels the first invoice; the next step bills a ticket at the cancellation's moment.
    ASSERT_TRUE(annulerFacture(base(), QStringLiteral("00000001"), le(5, 9)).reussi());
    facturer(1, le(5, 9), le(5, 10));
    ticket(2, le(10, 11), {{-40.00, 5.5}});
    facturer(2, le(10, 11), le(10, 18));
    // 20 + 22,20 = 42,20, which is the 40,00 invoice plus 5.5 % VAT (2,20), so the two payments
    // together settle it.
    ASSERT_TRUE(ajouterPaiement(base(), 2, QStringLiteral("12/03/2026"), QStringLiteral("20"),
                                QStringLiteral("CB"))
                    .reussi());
    ASSERT_TRUE(ajouterPaiement(base(), 2, QStringLiteral("15/03/2026"), QStringLiteral("22,20"),
                                QStringLiteral("Espèces"))
                    .reussi());
    // The matching as the program writes it, on the day it was made.
    executerSql(base(), QStringLiteral("UPDATE FACTURES SET lettrage = '0000000' WHERE FACTURE = "
                                       "'00000003'"));
    executerSql(base(), QStringLiteral("UPDATE PAIEMENTS SET lettrage = '0000000'"));
    // The matching is written by SQL and then journaled, which gives it the journal entry's date;
    // the lettrage test checks that date.
    ASSERT_TRUE(journaliser(base(), Evenement::lettrage, QStringLiteral("FACTURES"),
                            QStringLiteral("0000000"), QStringLiteral("lettrage"), le(16, 10))
                    .reussi());
    // An invoice from before the totals per rate: 5,00 € excluding VAT at 5,5 %.
    executerSql(base(), QStringLiteral("INSERT INTO FACTURES (FACTURE, numeroreservation, date, "
                                       "TotalHT, TotalTTC, tva) VALUES ('00000004', 1, "
                                       "'2026-03-20 10:00:00', -5, -5.28, -0.28)"));
}

// Writes through ParametreINI to the test's settings file, under the boutique section.
void PeriodeFec::donnerSiret(const QString& siret) {
    ParametreINI(QStringLiteral("boutique"), QStringLiteral("siret"), siret,
                 m_dossiers.settingsFile(), Ecrire, m_dossiers.programme());
}

// Returns an empty array when the fixture can't be opened, and callers check for that.
QByteArray PeriodeFec::attendu() {
    QFile fichier(QStringLiteral(PLIXOR_FIXTURES "/fec-mars-2026.txt"));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
