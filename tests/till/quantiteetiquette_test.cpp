#include "core/totauxtva.h"
#include "till/quantiteetiquette.h"

#include <gtest/gtest.h>

namespace {

// The line as the till counts it: its amount excluding VAT rounded to the cent, plus the
// VAT of that amount.
qint64 ligneTtc(double prixHt, double quantite, TauxTVA taux) {
    TotauxTVA totaux;
    totaux.ajouter(prixHt * quantite, taux);
    return totaux.totalTtc().centimes();
}

bool atteignable(qint64 centimesTtc, TauxTVA taux) {
    for (qint64 ht = 0; ht <= centimesTtc; ++ht)
        if (taux.ttc(Montant::depuisCentimes(ht)).centimes() == centimesTtc)
            return true;
    return false;
}

} // namespace

// Every label price of a range, at several unit prices and rates, rings up a line of that
// price including VAT, or of one cent less where no amount excluding VAT reaches it.
TEST(QuantiteEtiquette, APriceLabelRingsUpItsPrice) {
    const double prix[] = {25.9, 19.6, 0.99, 123.45, 7, 3.333};
    const int taux[] = {550, 2000, 1000, 210, 0};
    int inatteignables = 0;
    for (const double prixHt : prix)
        for (const int centiemes : taux) {
            const TauxTVA t = TauxTVA::depuisCentiemes(centiemes);
            for (qint64 label = 1; label <= 99999; label += label < 2000 ? 1 : 997) {
                const auto quantite =
                    quantiteEtiquette({QString(), 7, NatureEtiquette::prix, label}, prixHt, t);
                ASSERT_TRUE(quantite) << prixHt << " " << centiemes << " " << label;
                const qint64 ttc = ligneTtc(prixHt, *quantite, t);
                if (atteignable(label, t)) {
                    ASSERT_EQ(ttc, label) << prixHt << " " << centiemes << " " << *quantite;
                } else {
                    ASSERT_EQ(ttc, label - 1) << prixHt << " " << centiemes;
                    ++inatteignables;
                }
            }
        }
    EXPECT_GT(inatteignables, 0);
}

TEST(QuantiteEtiquette, WorkedExamples) {
    const TauxTVA reduit = tauxReduit;
    // 40,99 € at 25,90 €/kg excluding VAT and 5.5 %: 38,85 € excluding VAT, 1,5 kg.
    EXPECT_EQ(centimesHtPourTtc(4099, reduit), 3885);
    EXPECT_DOUBLE_EQ(*quantiteEtiquette({QString(), 7, NatureEtiquette::prix, 4099}, 25.9, reduit),
                     1.5);
    // 10 cents cannot be reached at 5.5 % (9 gives 9, 10 gives 11): 9 cents.
    EXPECT_EQ(centimesHtPourTtc(10, reduit), 9);
    EXPECT_DOUBLE_EQ(*quantiteEtiquette({QString(), 7, NatureEtiquette::poids, 1234}, 25.9, reduit),
                     1.234);
    EXPECT_FALSE(quantiteEtiquette({QString(), 7, NatureEtiquette::prix, 4099}, 0, reduit));
    EXPECT_FALSE(quantiteEtiquette({QString(), 7, NatureEtiquette::poids, 0}, 25.9, reduit));
}
