/*
 * Tests the invoice layout by composing onto SurfaceEnregistree, which records every text and box
 * drawn as a Trace. Each test finds a text with trouver and checks its position in millimetres,
 * its size or its weight. Invoices are mostly built in memory with the helpers below, one sale
 * line each, all at 5.5 %. The last two tests read them from a BaseFactures database through
 * imprimer. Positions that depend on the font are measured on a fresh surface in policeFacture
 * rather than written as numbers.
 */
#include "basefactures.h"
#include "pages.h"
#include "printing/surface.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

namespace {

// Separates a line's product name from its quantity and price text, as the till writes them.
const QString crlf = QStringLiteral("\r\n");

LigneFacture ligne(int id, const QString& date, const QString& libelle = ligneDeVente()) {
    // The identifier is written as text, so tests find a line by its number.
    return {QString::number(id), date, libelle, QStringLiteral("00000012")};
}

DonneesFacture facture(int lignes, int parTicket = 1000) {
    DonneesFacture donnees;
    // These are the totals of a single sale line: -38.85 HT plus -2.14 of VAT gives -40.99, with
    // sales negative.
    donnees.totaux =
        TotauxFacture{QDateTime(QDate(2005, 3, 15), QTime(18, 0)), -38.85, -2.14, -40.99, {}};
    donnees.nom = QStringLiteral("Boucherie du Marché");
    donnees.adresse = QStringLiteral("12 rue des Halles") + crlf + QStringLiteral("75001 Paris");
    for (int i = 0; i < lignes; ++i)
        donnees.lignes.append(
            ligne(i + 1, QStringLiteral("2005-03-%1 10:23:45").arg(10 + i / parTicket)));
    return donnees;
}

// The surface's line height in the body font, for positions the tests compute.
double hauteurLigne(bool gras = false) {
    // A fresh surface on each call keeps the bold setting from carrying over.
    SurfaceEnregistree surface(policeFacture());
    surface.setGras(gras);
    return surface.hauteurTexte(QStringLiteral("A"));
}

double yDe(const QList<Trace>& feuille, const QString& texte) {
    const Trace* trace = trouver(feuille, texte);
    // Returning -1 for a missing text makes the comparison fail instead of dereferencing null.
    return trace ? trace->coin1.y() : -1;
}

// Where a text ends, in millimetres.
double finDe(const QList<Trace>& feuille, const QString& texte) {
    const Trace* trace = trouver(feuille, texte);
    if (!trace)
        return -1;
    // The width depends on the trace's own size and weight, so both are set before measuring.
    SurfaceEnregistree surface(policeFacture());
    surface.setTaillePolice(trace->taille);
    surface.setGras(trace->gras);
    return trace->coin1.x() + surface.largeurTexte(trace->texte);
}

} // namespace

TEST(CompositionFacture, HeaderTextsStandAtTheirPlacesInTheirSizes) {
    const Composition c = composer(facture(1));
    ASSERT_EQ(c.resultat.derniere, 1);
    const QList<Trace>& page = c.feuilles.first();
    EXPECT_EQ(page.first().genre, Trace::Entete);
    struct Attendu {
        QString texte;
        double x, y, taille;
    };
    // This is the line height at 16 points; each address line follows the client name at y 60 by
    // one such height.
    const double ligne16 = [] {
        SurfaceEnregistree s(policeFacture());
        s.setTaillePolice(16);
        return s.hauteurTexte(QStringLiteral("A"));
    }();
    for (const Attendu& a : {
             Attendu{QStringLiteral("Boucherie du Marché"), 100, 60, 16},
             Attendu{QStringLiteral("12 rue des Halles"), 100, 60 + ligne16, 16},
             Attendu{QStringLiteral("75001 Paris"), 100, 60 + 2 * ligne16, 16},
             Attendu{QStringLiteral("FACTURE 00000012"), 150, 4, 16},
             Attendu{QStringLiteral("Du 15 mars 2005"), 150, 10, 16},
             Attendu{QStringLiteral("Folio : 1"), 165, 10 + ligne16, 8.25},
             Attendu{QStringLiteral("10/03/2005"), 18, 110, 8.25},
         }) {
        const Trace* trace = trouver(page, a.texte);
        ASSERT_NE(trace, nullptr) << a.texte.toStdString();
        EXPECT_NEAR(trace->coin1.x(), a.x, 1e-9) << a.texte.toStdString();
        EXPECT_NEAR(trace->coin1.y(), a.y, 1e-9) << a.texte.toStdString();
        EXPECT_DOUBLE_EQ(trace->taille, a.taille) << a.texte.toStdString();
    }
    // The day heading over the lines is bold.
    EXPECT_TRUE(trouver(page, QStringLiteral("10/03/2005"))->gras);
}

TEST(CompositionFacture, LineColumnsEndAtTheirEdges) {
    const QList<Trace> page = composer(facture(1)).feuilles.first();
    // The first line sits one bold heading line plus 1 mm below the top of the lines area at 110.
    const double y = 110 + hauteurLigne(true) + 1;
    // The number columns end at their right edges: identifier 14, unit price 120, quantity 135,
    // amount HT 153 and amount TTC 190.
    for (const auto& [texte, fin] : {std::pair{QStringLiteral("1"), 14.0},
                                     {QStringLiteral("25,90"), 120.0},
                                     {QStringLiteral("1,5kg"), 135.0},
                                     {QStringLiteral("38,85"), 153.0},
                                     {QStringLiteral("40,99"), 190.0}}) {
        EXPECT_NEAR(finDe(page, texte), fin, 1e-9) << texte.toStdString();
        EXPECT_NEAR(yDe(page, texte), y, 1e-9) << texte.toStdString();
    }
    // The name starts at 18 and keeps three trailing spaces; the rate starts at 162.
    EXPECT_NEAR(trouver(page, QStringLiteral("Entrecôte FR123   "))->coin1.x(), 18, 1e-9);
    EXPECT_NEAR(trouver(page, QStringLiteral("5,5%"))->coin1.x(), 162, 1e-9);
}

TEST(CompositionFacture, TitleIsAvoirForAPositiveTotalAndTotalsShowItNegative) {
    struct Cas {
        double totalTtc;
        QString titre;
        QString du;
    };
    // A positive total including VAT turns the title into AVOIR, and the amount due is shown with
    // its sign flipped. Thus 40.99 gives "-40,99 €" and -40.99 gives "40,99 €", while 0 stays a
    // FACTURE at "0,00 €".
    for (const Cas& cas :
         {Cas{40.99, QStringLiteral("AVOIR 00000012"), QStringLiteral("-40,99 €")},
          Cas{0, QStringLiteral("FACTURE 00000012"), QStringLiteral("0,00 €")},
          Cas{-40.99, QStringLiteral("FACTURE 00000012"), QStringLiteral("40,99 €")}}) {
        DonneesFacture donnees = facture(1);
        donnees.totaux->totalTtc = cas.totalTtc;
        const QList<Trace> page = composer(donnees).feuilles.first();
        EXPECT_NE(trouver(page, cas.titre), nullptr) << cas.titre.toStdString();
        EXPECT_NEAR(finDe(page, cas.du), 190, 1e-9) << cas.du.toStdString();
    }
}

TEST(CompositionFacture, TotalsBoxHasThreeBoldRowsAndIsClosed) {
    const QList<Trace> page = composer(facture(1)).feuilles.first();
    const double h = hauteurLigne(true);
    const double haut = yDe(page, QStringLiteral("TOTAL HT")) - 1;
    struct Rangee {
        QString libelle, montant;
        double bord;
    };
    // The labels end at 130 and the bold amounts end in the HT, VAT and due columns at 153, 170
    // and 190.
    const Rangee rangees[] = {{QStringLiteral("TOTAL HT"), QStringLiteral("38,85 €"), 153},
                              {QStringLiteral("TOTAL TVA"), QStringLiteral("2,14 €"), 170},
                              {QStringLiteral("TOTAL DÛ"), QStringLiteral("40,99 €"), 190}};
    for (int i = 0; i < 3; ++i) {
        // Each row is h + 2 high with its text 1 mm under its top. With h the bold line height,
        // row 2 therefore starts at haut + 2(h + 2).
        const double t = haut + i * (h + 2);
        EXPECT_NEAR(yDe(page, rangees[i].libelle), t + 1, 1e-9);
        EXPECT_NEAR(finDe(page, rangees[i].libelle), 130, 1e-9);
        EXPECT_NEAR(finDe(page, rangees[i].montant), rangees[i].bord, 1e-9);
        EXPECT_TRUE(trouver(page, rangees[i].montant)->gras);
    }
    QList<Trace> traits;
    const Trace* cadre = nullptr;
    // The black boxes are the rules over the rows, and the Contour trace is the frame around the
    // whole block.
    for (const Trace& trace : page) {
        if (trace.genre == Trace::Boite && trace.couleur == Qt::black)
            traits.append(trace);
        if (trace.genre == Trace::Contour)
            cadre = &trace;
    }
    ASSERT_EQ(traits.size(), 3);
    EXPECT_EQ(traits[0].coin1, QPointF(95, haut));
    EXPECT_EQ(traits[0].coin2, QPointF(200, haut));
    ASSERT_NE(cadre, nullptr);
    EXPECT_EQ(cadre->coin1, QPointF(95, haut));
    EXPECT_NEAR(cadre->coin2.x(), 200, 1e-9);
    // The frame closes under the third row.
    EXPECT_NEAR(cadre->coin2.y(), haut + 3 * (h + 2), 1e-9);
}

// Each line shows its own rate and its amount including VAT at that rate; an invoice of
// two rates carries one row per rate (its base and its VAT) above the three totals.
TEST(CompositionFacture, SeveralRatesShowEachLinesRateAndARowPerRate) {
    DonneesFacture donnees = facture(1);
    // Two bottles at 10 HT make 20, which at 20 % gives 24,00 including VAT; the first line at 5.5
    // % still shows 40,99.
    LigneFacture vin = ligne(2, QStringLiteral("2005-03-10 10:23:45"),
                             QStringLiteral("Vin\r\n2 bouteille  x 10 €ht (€ht/ bouteille ) = "
                                            "20 € ht"));
    vin.taux = TauxTVA::depuisCentiemes(2000);
    donnees.lignes.append(vin);
    donnees.totaux->totalHt = -58.85;
    donnees.totaux->tva = -6.14;
    donnees.totaux->totalTtc = -64.99;
    // There is one row per rate: 5.5 % on -38.85 gives -2.14 and 20 % on -20 gives -4, summing to
    // the totals of -58.85 and -6.14 set above.
    donnees.totaux->parTaux = {
        {tauxReduit, Montant::depuisCentimes(-3885), Montant::depuisCentimes(-214)},
        {vin.taux, Montant::depuisCentimes(-2000), Montant::depuisCentimes(-400)}};
    const QList<Trace> page = composer(donnees).feuilles.first();
    EXPECT_NEAR(trouver(page, QStringLiteral("20%"))->coin1.x(), 162, 1e-9);
    EXPECT_NEAR(yDe(page, QStringLiteral("20%")), yDe(page, QStringLiteral("24,00")), 1e-9);
    EXPECT_NEAR(finDe(page, QStringLiteral("24,00")), 190, 1e-9);
    EXPECT_NEAR(yDe(page, QStringLiteral("5,5%")), yDe(page, QStringLiteral("40,99")), 1e-9);

    const double h = hauteurLigne(true);
    const double haut = yDe(page, QStringLiteral("TVA 5,5%")) - 1;
    const struct {
        const char* libelle;
        const char* ht;
        const char* tva;
    } rangees[] = {{"TVA 5,5%", "38,85 €", "2,14 €"}, {"TVA 20%", "20,00 €", "4,00 €"}};
    for (int i = 0; i < 2; ++i) {
        const QString libelle = QString::fromUtf8(rangees[i].libelle);
        EXPECT_NEAR(yDe(page, libelle), haut + i * (h + 2) + 1, 1e-9) << i;
        EXPECT_NEAR(finDe(page, libelle), 130, 1e-9) << i;
        const QString ht = QString::fromUtf8(rangees[i].ht);
        const QString tva = QString::fromUtf8(rangees[i].tva);
        EXPECT_NEAR(yDe(page, ht), yDe(page, libelle), 1e-9) << i;
        EXPECT_NEAR(finDe(page, ht), 153, 1e-9) << i;
        EXPECT_NEAR(finDe(page, tva), 170, 1e-9) << i;
    }
    // The three totals follow the two rate rows, so TOTAL HT is the third row.
    EXPECT_NEAR(yDe(page, QStringLiteral("TOTAL HT")), haut + 2 * (h + 2) + 1, 1e-9);
    EXPECT_NEAR(finDe(page, QStringLiteral("64,99 €")), 190, 1e-9);
    int traits = 0;
    for (const Trace& trace : page)
        traits += trace.genre == Trace::Boite && trace.couleur == Qt::black;
    // There is one rule per row: two rate rows and three totals.
    EXPECT_EQ(traits, 5);
}

TEST(CompositionFacture, TicketsOfOneDayEachGetTheirHeadingAndOneHeadingSpansAPageBreak) {
    DonneesFacture donnees = facture(0);
    donnees.lignes.append(ligne(1, QStringLiteral("2005-03-10 09:00:00")));
    donnees.lignes.append(ligne(2, QStringLiteral("2005-03-10 09:00:00")));
    donnees.lignes.append(ligne(3, QStringLiteral("2005-03-10 17:30:00")));
    QStringList premier = textes(composer(donnees).feuilles.first());
    EXPECT_EQ(premier.count(QStringLiteral("10/03/2005")), 2);

    const Composition longue = composer(facture(60));
    ASSERT_EQ(longue.resultat.derniere, 3);
    // Sixty lines of one ticket run over three pages yet get a single heading. Page 2 goes on with
    // the next identifier at the top of the lines area, y 110.
    int enTetes = 0;
    for (const QList<Trace>& page : longue.feuilles)
        enTetes += static_cast<int>(textes(page).count(QStringLiteral("10/03/2005")));
    EXPECT_EQ(enTetes, 1);
    EXPECT_EQ(identifiants(longue.feuilles[1]).first().toInt(),
              identifiants(longue.feuilles[0]).last().toInt() + 1);
    EXPECT_NEAR(yDe(longue.feuilles[1], identifiants(longue.feuilles[1]).first()), 110, 1e-9);
}

TEST(CompositionFacture, MissingLine2LeavesColumnsEmptyAndZeroIncludingVat) {
    DonneesFacture donnees = facture(0);
    donnees.lignes.append(ligne(7, QStringLiteral("2005-03-10 09:00:00"), QStringLiteral("Colis")));
    const QList<Trace> page = composer(donnees).feuilles.first();
    const QStringList ecrits = textes(page);
    const qsizetype debut = ecrits.indexOf(QStringLiteral("7"));
    ASSERT_GE(debut, 0);
    // A libelle without a second line leaves quantity and prices unwritten, so after the name come
    // only the rate and a TTC of 0,00.
    EXPECT_EQ(ecrits.mid(debut, 4), (QStringList{QStringLiteral("7"), QStringLiteral("Colis   "),
                                                 QStringLiteral("5,5%"), QStringLiteral("0,00")}));
    EXPECT_NEAR(finDe(page, QStringLiteral("0,00")), 190, 1e-9);
}

TEST(CompositionFacture, CreditNoteLineShowsNegativeQuantityAndAmounts) {
    DonneesFacture donnees = facture(0);
    donnees.lignes.append(ligne(
        8, QStringLiteral("2005-03-10 09:00:00"),
        QStringLiteral("ANNULATION Entrecôte FR123\r\n-1,5kg x 25,90(€ht/kg)  =  -38,85 € ht")));
    const QList<Trace> page = composer(donnees).feuilles.first();
    // A cancellation keeps its minus signs: -38.85 at 5.5 % gives -40.98675, shown as -40,99.
    EXPECT_NEAR(finDe(page, QStringLiteral("-1,5kg")), 135, 1e-9);
    EXPECT_NEAR(finDe(page, QStringLiteral("-38,85")), 153, 1e-9);
    EXPECT_NEAR(finDe(page, QStringLiteral("-40,99")), 190, 1e-9);
    EXPECT_NE(trouver(page, QStringLiteral("ANNULATION Entrecôte FR123   ")), nullptr);
}

TEST(CompositionFacture, StopsAtTheRequestedPageOrComposesToTheEnd) {
    ASSERT_EQ(composer(facture(60)).resultat.derniere, 3);
    struct Cas {
        int demandee, derniere;
        bool suite;
        int feuilles;
    };
    for (const Cas& cas :
         {Cas{1, 1, true, 1}, Cas{2, 2, true, 2}, Cas{3, 3, false, 3}, Cas{10000, 3, false, 3},
          Cas{toutesLesPages, 3, false, 3}, Cas{0, 3, false, 3}}) {
        const Composition c = composer(facture(60), cas.demandee);
        EXPECT_EQ(c.resultat.derniere, cas.derniere) << cas.demandee;
        EXPECT_EQ(c.resultat.suite, cas.suite) << cas.demandee;
        EXPECT_EQ(c.feuilles.size(), cas.feuilles) << cas.demandee;
        // The totals appear only on the sheet that ends the invoice.
        EXPECT_EQ(textes(c.feuilles.last()).contains(QStringLiteral("TOTAL HT")), !cas.suite)
            << cas.demandee;
    }
}

TEST(CompositionFacture, PreviewIsClearedBetweenPagesAndShowsThePageItStoppedAt) {
    for (const auto& [demandee, folio] : {std::pair{2, QStringLiteral("Folio : 2")},
                                          {0, QStringLiteral("Folio : 3")},
                                          {99, QStringLiteral("Folio : 3")}}) {
        // The preview is cleared between pages, so it ends with a single sheet: the page asked
        // for, or page 3 when 0 or 99 runs to the end.
        SurfaceEnregistree apercu(policeFacture());
        CompositionFacture(facture(60), apercu, EnTete()).imprimer(demandee);
        EXPECT_EQ(apercu.feuilles().size(), 1);
        EXPECT_NE(trouver(apercu.feuilleCourante(), folio), nullptr) << demandee;
    }
}

TEST(CompositionFacture, LastLineJustBelowTheLimitLeavesTheTotalsToAPageOfTheirOwn) {
    int lignes = 1;
    // Adds lines until the invoice needs a second page; at that count the last line still fits on
    // page 1 and only the totals spill over.
    while (composer(facture(lignes)).resultat.derniere == 1)
        ++lignes;
    const Composition c = composer(facture(lignes));
    ASSERT_EQ(c.resultat.derniere, 2);
    const QList<Trace>& derniere = c.feuilles[1];
    // The overflow page holds no line but repeats the header, then carries the totals and the
    // reminder.
    EXPECT_TRUE(identifiants(derniere).isEmpty());
    EXPECT_NE(trouver(derniere, QStringLiteral("Folio : 2")), nullptr);
    EXPECT_NE(trouver(derniere, QStringLiteral("FACTURE 00000012")), nullptr);
    EXPECT_NE(trouver(derniere, QStringLiteral("TOTAL DÛ")), nullptr);
    EXPECT_NE(trouver(derniere, QStringLiteral("RAPPEL : ")), nullptr);
    // The totals start two bold lines under the top of the lines area.
    EXPECT_NEAR(yDe(derniere, QStringLiteral("TOTAL HT")), 110 + 2 * hauteurLigne(true) + 1, 1e-9);
    // The last line was written while still above the limit.
    const QString derniereLigne = identifiants(c.feuilles[0]).last();
    EXPECT_EQ(derniereLigne.toInt(), lignes);
    // 230 mm is the limit the last line stays above.
    EXPECT_LE(yDe(c.feuilles[0], derniereLigne), 230);
    // One line more goes on the next page, with the totals after it.
    const Composition suite = composer(facture(lignes + 1));
    // One line more is the only line on page 2.
    EXPECT_EQ(identifiants(suite.feuilles[1]), QStringList{QString::number(lignes + 1)});
}

TEST(CompositionFacture, UnpaidInvoicesRaiseTheReserveAndEndTheLinesEarlier) {
    const auto lignesPremierePage = [](int dues) {
        DonneesFacture donnees = facture(60);
        for (int i = 0; i < dues; ++i)
            donnees.facturesDues.append({QStringLiteral("000000%1").arg(20 + i), -10.55});
        return identifiants(composer(donnees).feuilles.first()).size();
    };
    const double h = hauteurLigne();
    const qsizetype sans = lignesPremierePage(0);
    const qsizetype avec = lignesPremierePage(10);
    // Each due invoice adds a line of height h to the reminder, while a sale line takes h + 1. Ten
    // dues therefore cost about 10h/(h + 1) lines on the first page.
    EXPECT_NEAR(static_cast<double>(sans - avec), 10 * h / (h + 1), 1.0);
    EXPECT_LT(avec, sans);
}

TEST(CompositionFacture, ReminderListsUnpaidInvoicesAndFreePaymentsUnderRappel) {
    DonneesFacture donnees = facture(1);
    donnees.facturesDues.append({QStringLiteral("00000009"), -211});
    donnees.facturesDues.append({QStringLiteral("00000010"), 10.55});
    donnees.paiementsLibres.append(
        {QStringLiteral("CB"), 50, QDateTime(QDate(2005, 3, 16), QTime(0, 0))});
    donnees.paiementsLibres.append(
        {QStringLiteral("Chèque"), 1234.5, QDateTime(QDate(2005, 3, 17), QTime(9, 5, 2))});
    const QList<Trace> page = composer(donnees).feuilles.first();
    const QString retrait(25, QLatin1Char(' '));
    const QStringList ecrits = textes(page);
    const qsizetype rappel = ecrits.indexOf(QStringLiteral("RAPPEL : "));
    ASSERT_GE(rappel, 0);
    EXPECT_TRUE(trouver(page, QStringLiteral("RAPPEL : "))->gras);
    // Each reminder line is indented by 25 spaces. Due amounts have their sign flipped (-211 shows
    // 211,00 and 10.55 shows -10,55), and thousands are grouped with a space. A payment at
    // midnight shows its date only.
    EXPECT_EQ(ecrits.mid(rappel + 1),
              (QStringList{retrait + QStringLiteral("Facture 00000009 : 211,00 €"),
                           retrait + QStringLiteral("Facture 00000010 : -10,55 €"),
                           retrait + QStringLiteral("Paiements par CB : 50,00 € le 16/03/2005"),
                           retrait + QStringLiteral("Paiements par Chèque : 1 234,50 € le "
                                                    "17/03/2005 09:05:02")}));
    const double h = hauteurLigne();
    const double yRappel = yDe(page, QStringLiteral("RAPPEL : "));
    EXPECT_NEAR(yDe(page, ecrits[rappel + 1]), yRappel + h, 1e-9);
    EXPECT_NEAR(yDe(page, ecrits[rappel + 4]), yRappel + 4 * h, 1e-9);
    // "RAPPEL : " starts where the 25 spaces of indentation end.
    EXPECT_NEAR(trouver(page, QStringLiteral("RAPPEL : "))->coin1.x(),
                SurfaceEnregistree(policeFacture()).largeurTexte(retrait), 1e-9);
}

TEST(CompositionFacture, EmptyReminderStillWritesRappelAndAnEmptyLine) {
    SurfaceEnregistree surface(policeFacture());
    CompositionFacture(facture(1), surface, EnTete()).imprimer(toutesLesPages);
    const QStringList ecrits = textes(surface.feuilleCourante());
    EXPECT_EQ(ecrits.last(), QStringLiteral("RAPPEL : "));
    const double yRappel = yDe(surface.feuilleCourante(), QStringLiteral("RAPPEL : "));
    // With nothing to list, the surface still moves down two normal lines below "RAPPEL : ".
    EXPECT_NEAR(surface.y(), yRappel + 2 * hauteurLigne(), 1e-9);
}

TEST(CompositionFacture, InvoiceWithoutRowOrLinesGivesOnePageWithBlankTitleAndClient) {
    DonneesFacture donnees;
    // With neither totals nor lines, the page still gets a date label without a date, the folio
    // and the total rows, but no title.
    const Composition c = composer(donnees);
    ASSERT_EQ(c.resultat.derniere, 1);
    const QStringList ecrits = textes(c.feuilles.first());
    EXPECT_TRUE(ecrits.contains(QStringLiteral("Du ")));
    EXPECT_TRUE(ecrits.contains(QStringLiteral("Folio : 1")));
    EXPECT_TRUE(ecrits.contains(QStringLiteral("TOTAL DÛ")));
    EXPECT_FALSE(ecrits.join(QString()).contains(QStringLiteral("FACTURE")));
    EXPECT_TRUE(identifiants(c.feuilles.first()).isEmpty());
}

TEST(CompositionFacture, ReadsTheInvoiceFromTheDatabaseWithBoundValues) {
    BaseFactures base;
    base.client(7, QStringLiteral("O'Brien & fils"), QStringLiteral("1 quai d'Orsay"));
    base.client(9, QStringLiteral("Client courant"), QString());
    base.ligne(7, QStringLiteral("2005-03-15 10:23:45"), ligneDeVente(),
               QStringLiteral("00000012"));
    base.ligne(7, QStringLiteral("2005-03-14 08:00:00"), ligneDeVente(QStringLiteral("Bavette")),
               QStringLiteral("00000012"));
    base.ligne(7, QStringLiteral("2005-03-16 08:00:00"), ligneDeVente(QStringLiteral("Autre")),
               QStringLiteral("00000013"));
    base.facture(QStringLiteral("00000012"), 7, QStringLiteral("2005-03-15 18:00:00"), -77.7,
                 -81.97);
    base.facture(QStringLiteral("00000011"), 9, QStringLiteral("2005-03-01 18:00:00"), -10, -10.55);
    base.facture(QStringLiteral("00000010"), 9, QStringLiteral("2005-03-01 18:00:00"), -10, -10.55,
                 QStringLiteral("0000001"));
    base.paiement(9, 20, QStringLiteral("CB"), QStringLiteral("2005-03-02 00:00:00"));
    base.paiement(9, 30, QStringLiteral("CB"), QStringLiteral("2005-03-03 00:00:00"),
                  QStringLiteral("0000001"));

    // The invoice belongs to client 7 while the call names client 9. The name comes from the
    // invoice's client, whereas the dues and free payments are client 9's entries without
    // lettrage. So 00000011 and the payment of 20 count, while the lettered 00000010 and the
    // payment of 30 do not. Lines of 00000013 are left out, and the rest come in date order,
    // Bavette first.
    const auto donnees =
        lireDonneesFacture(base.contexte().BaseDonnees, QStringLiteral("00000012"), 9);
    ASSERT_TRUE(donnees.has_value());
    EXPECT_EQ(donnees->nom, QStringLiteral("O'Brien & fils"));
    ASSERT_EQ(donnees->lignes.size(), 2);
    EXPECT_TRUE(donnees->lignes[0].libelle.startsWith(QStringLiteral("Bavette")));
    ASSERT_EQ(donnees->facturesDues.size(), 1);
    EXPECT_EQ(donnees->facturesDues[0].facture, QStringLiteral("00000011"));
    ASSERT_EQ(donnees->paiementsLibres.size(), 1);
    EXPECT_EQ(donnees->paiementsLibres[0].montant, 20);
    EXPECT_DOUBLE_EQ(donnees->totaux->totalTtc.value(), -81.97);

    SurfaceEnregistree surface(policeFacture(), true);
    EXPECT_EQ(imprimer(surface, toutesLesPages, base.contexte().BaseDonnees,
                       QStringLiteral("00000012"), 9, EnTete())
                  .derniere,
              1);
    EXPECT_NE(trouver(surface.feuilleCourante(), QStringLiteral("Du 15 mars 2005")), nullptr);
    // A number that is no invoice's quoted text finds nothing, and changes nothing.
    EXPECT_EQ(imprimer(surface, toutesLesPages, base.contexte().BaseDonnees,
                       QStringLiteral("0' OR '1'='1"), 9, EnTete())
                  .derniere,
              1);
}

TEST(CompositionFacture, UnreadableInvoiceGivesZeroPagesAndSaysWhy) {
    BaseFactures base;
    base.contexte().fermerBaseDonnees();
    SurfaceEnregistree surface(policeFacture(), true);
    const PagesComposees pages = imprimer(surface, toutesLesPages, base.contexte().BaseDonnees,
                                          QStringLiteral("00000012"), 9, EnTete());
    // A closed database yields no page, lue set to false, and an error naming the invoice and the
    // database's reason, with nothing drawn.
    EXPECT_EQ(pages.derniere, 0);
    EXPECT_FALSE(pages.lue);
    EXPECT_EQ(pages.erreur, QStringLiteral("La facture n° 00000012 n'a pas pu être lue : La base "
                                           "de données n'est pas ouverte."));
    EXPECT_TRUE(surface.feuilleCourante().isEmpty());
}
