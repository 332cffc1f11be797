/*
 * Tests automatic closures over the JournalEssai journal. cloturerPeriodesEchues closes each
 * finished day, month and year once and returns how many it closed, and lireClotures reads the
 * closures back with their totals. The fixture holds two days of November. The tests check the
 * counts, the totals per day and their sums per month and year, and the running grand total from
 * one closure to the next. They also check that several connections closing at once close each
 * period once, and that the journal stays intact afterwards.
 */
#include "journal/clotures.h"

#include "core/shopdatabase.h"
#include "journal/lectureclotures.h"
#include "journal/verificationjournal.h"
#include "journalessai.h"

#include <QUuid>

#include <atomic>
#include <thread>
#include <vector>

namespace {

qint64 centimes(Montant montant) {
    return montant.centimes();
}

// Two days of November at 5.5 % and 20 %: three lines, one cancelled, and a payment late
// on the first day; two lines and an invoice on the second.
class CloturesTest : public JournalEssai {
protected:
    // The -3,00 line has no rate, and the payment falls one second before midnight, at the edge of
    // its day.
    void SetUp() override {
        JournalEssai::SetUp();
        vente(le(2026, 11, 29), -10.00, 5.5);
        vente(le(2026, 11, 29), -20.00, 20.0);
        const qint64 annulee = vente(le(2026, 11, 29, 11), -3.00, QVariant());
        annulation(le(2026, 11, 29, 12), annulee);
        paiement(QDateTime(QDate(2026, 11, 29), QTime(23, 59, 59)), 15.50);
        vente(le(2026, 11, 30), -1.00, 20.0);
        vente(le(2026, 11, 30), -4.10, 5.5);
        facture(le(2026, 11, 30, 18), QStringLiteral("00000001"), -30.00, -4.55, 5.5);
    }

    QList<Cloture> clotures(const QString& genre) {
        QString erreur;
        const auto lues = lireClotures(base(), genre, QString(), erreur);
        EXPECT_TRUE(lues) << erreur.toStdString();
        return lues.value_or(QList<Cloture>());
    }

    // Returns the number of closures made; on failure, the failure is recorded and the returned
    // value is kept as it is.
    int cloturer(const QDate& aujourdhui) {
        const Resultat<int> resultat = cloturerPeriodesEchues(base(), aujourdhui);
        EXPECT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
        return resultat.valeur;
    }
};

TEST_F(CloturesTest, UnJourSeClotureUneSeuleFois) {
    // Two days and the month of November are closed; the year is still open.
    EXPECT_EQ(cloturer(QDate(2026, 12, 13)), 3);
    // A second call finds nothing left to close.
    EXPECT_EQ(cloturer(QDate(2026, 12, 13)), 0);
    const QList<Cloture> jours = clotures(clotureJour);
    ASSERT_EQ(jours.size(), 2);
    EXPECT_EQ(jours[0].periode, QStringLiteral("2026-11-29"));
    EXPECT_EQ(jours[1].periode, QStringLiteral("2026-11-30"));
    EXPECT_EQ(clotures(clotureMois).size(), 1);
    EXPECT_TRUE(clotures(clotureAnnee).isEmpty());
}

// Tills starting at once, each on its own connection, close each period once between them.
TEST_F(CloturesTest, DesCaissesDemarrantEnsembleCloturentUneFois) {
    const QString chemin = dossiers.baseDonnees();
    std::atomic<int> total = 0;
    std::vector<std::thread> caisses;
    for (int caisse = 0; caisse < 4; ++caisse)
        caisses.emplace_back([&chemin, &total] {
            // Each thread opens its own named connection, because a Qt SQL connection may only be
            // used in the thread that created it.
            const QString connexion = QUuid::createUuid().toString();
            {
                EXPECT_EQ(ouvrirBase(connexion, chemin, false), QString());
                QSqlDatabase base = QSqlDatabase::database(connexion, false);
                const Resultat<int> resultat = cloturerPeriodesEchues(base, QDate(2026, 12, 13));
                EXPECT_TRUE(resultat.reussi()) << resultat.erreur.toStdString();
                total += resultat.valeur;
                // The inner block destroys the QSqlDatabase copy before removeDatabase, which
                // would otherwise find the connection still in use.
                base.close();
            }
            QSqlDatabase::removeDatabase(connexion);
        });
    for (std::thread& caisse : caisses)
        caisse.join();
    // Four tills running together made three closures, so each period was closed exactly once.
    EXPECT_EQ(total, 3);
    EXPECT_EQ(clotures(clotureJour).size(), 2);
    EXPECT_EQ(clotures(clotureMois).size(), 1);
    EXPECT_TRUE(verifierJournal(base(), std::nullopt).integre);
}

TEST_F(CloturesTest, LeJourEnCoursNEstPasClos) {
    // With today set to the second day, only the first day is closed, and the month is still
    // running.
    EXPECT_EQ(cloturer(QDate(2026, 11, 30)), 1);
    EXPECT_EQ(clotures(clotureJour).size(), 1);
    EXPECT_TRUE(clotures(clotureMois).isEmpty());
}

TEST_F(CloturesTest, LesTotauxDuJourSontCeuxDeSesLignes) {
    cloturer(QDate(2026, 12, 13));
    const QList<Cloture> jours = clotures(clotureJour);
    ASSERT_EQ(jours.size(), 2);
    const TotauxCloture& premier = jours[0].totaux;
    EXPECT_EQ(premier.ventes.nombre, 3);
    // The sums fit the rateless 3,00 line being counted at 5.5 %: 10,00 + 3,00 = 13,00 with 0,72
    // of VAT, then 20,00 with 4,00.
    EXPECT_EQ(centimes(premier.ventes.montant), 3772); // 13,00 + 0,72 + 20,00 + 4,00
    EXPECT_EQ(premier.annulations.nombre, 1);
    // The cancelled line, 3,00 plus 0,17 of VAT, counted negative.
    EXPECT_EQ(centimes(premier.annulations.montant), -317);
    EXPECT_EQ(premier.paiements.nombre, 1);
    // Counted on its day despite the late hour.
    EXPECT_EQ(centimes(premier.paiements.montant), 1550);
    EXPECT_EQ(premier.factures.nombre, 0);
    ASSERT_EQ(premier.parTaux.size(), 2u);
    // 13,00 less the cancelled 3,00.
    EXPECT_EQ(centimes(premier.parTaux.at(tauxReduit).ht), 1000);
    EXPECT_EQ(centimes(premier.parTaux.at(tauxReduit).tva), 55);
    EXPECT_EQ(centimes(premier.parTaux.at(TauxTVA::depuisCentiemes(2000)).tva), 400);
    // 37,72 - 3,17 = 34,55, made of 10,55 at 5.5 % and 24,00 at 20 %.
    EXPECT_EQ(centimes(premier.totalTtc()), 3455);
    // The first closure's grand total equals its own total, since nothing came before it.
    EXPECT_EQ(centimes(premier.grandTotalTtc), 3455);

    const TotauxCloture& second = jours[1].totaux;
    EXPECT_EQ(second.ventes.nombre, 2);
    // 1,20 at 20 %, plus 4,10 + 0,23 at 5.5 %, gives 5,53.
    EXPECT_EQ(centimes(second.ventes.montant), 553);
    EXPECT_EQ(second.factures.nombre, 1);
    // The invoice's amount equals the first day's sales; it is counted apart and is not added to
    // the day's totals.
    EXPECT_EQ(centimes(second.factures.montant), 3455);
    // 5.5 % of 4,10 is 0,2255, which rounds to 0,23.
    EXPECT_EQ(centimes(second.parTaux.at(tauxReduit).tva), 23);
    EXPECT_EQ(centimes(second.totalHt()), 510);
    // Running totals: 30,00 + 5,10 before VAT, and 34,55 + 5,53 = 40,08 with VAT.
    EXPECT_EQ(centimes(second.grandTotalHt), 3510);
    EXPECT_EQ(centimes(second.grandTotalTtc), 4008);
}

TEST_F(CloturesTest, LeMoisEtLAnneeAdditionnentLeursPeriodes) {
    // Two days, November and the year are closed; the empty December gets no closure.
    EXPECT_EQ(cloturer(QDate(2027, 1, 2)), 4);
    const QList<Cloture> mois = clotures(clotureMois);
    ASSERT_EQ(mois.size(), 1);
    EXPECT_EQ(mois[0].periode, QStringLiteral("2026-11"));
    const TotauxCloture& novembre = mois[0].totaux;
    EXPECT_EQ(novembre.ventes.nombre, 5);
    // 37,72 + 5,53 = 43,25, from the five sales over both days.
    EXPECT_EQ(centimes(novembre.ventes.montant), 4325);
    EXPECT_EQ(centimes(novembre.parTaux.at(tauxReduit).ht), 1410);
    // 0,55 + 0,23.
    EXPECT_EQ(centimes(novembre.parTaux.at(tauxReduit).tva), 78);
    EXPECT_EQ(centimes(novembre.totalTtc()), 4008);
    EXPECT_EQ(centimes(novembre.grandTotalTtc), 4008);
    const QList<Cloture> annees = clotures(clotureAnnee);
    ASSERT_EQ(annees.size(), 1);
    EXPECT_EQ(annees[0].periode, QStringLiteral("2026"));
    EXPECT_EQ(centimes(annees[0].totaux.totalTtc()), 4008);
    // The year keeps the single payment.
    EXPECT_EQ(annees[0].totaux.paiements.nombre, 1);
}

TEST_F(CloturesTest, LeGrandTotalContinueDUneClotureALAutre) {
    cloturer(QDate(2026, 12, 13));
    // A 2,00 sale at 20 % on a new day, 2,40 with VAT.
    vente(le(2026, 12, 13), -2.00, 20.0);
    // Only the day that has just ended is closed.
    EXPECT_EQ(cloturer(QDate(2026, 12, 14)), 1);
    const QList<Cloture> jours = clotures(clotureJour);
    ASSERT_EQ(jours.size(), 3);
    EXPECT_EQ(centimes(jours[2].totaux.totalTtc()), 240);
    // The 40,08 carried over, plus 2,40.
    EXPECT_EQ(centimes(jours[2].totaux.grandTotalTtc), 4248);
}

TEST_F(CloturesTest, LeJournalResteIntegreApresLesClotures) {
    cloturer(QDate(2027, 1, 2));
    const RapportJournal rapport = verifierJournal(base(), std::nullopt);
    EXPECT_TRUE(rapport.integre) << rapport.message.toStdString();
    EXPECT_EQ(rapport.message, QStringLiteral("Journal intègre"));
}

} // namespace
