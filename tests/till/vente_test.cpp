/*
 * Checks the sale helpers and the catalogue queries. These cover the text tag a product button
 * carries and its reading back into a tariff, the two lines of a sale label and the total text,
 * the cleaning of a typed quantity, and the placement of family and product buttons. The catalogue
 * cases run the database queries for families, products, ticket lines and line deletion.
 */
#include "core/contexteapplication.h"
#include "qtprinters.h"
#include "testfolders.h"
#include "till/dispositionboutons.h"
#include "till/produits.h"
#include "till/ticket.h"
#include "till/vente.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

TEST(Vente, ProductTags) {
    struct Cas {
        QVariant prix, mesure, code, taux;
        const char* attendu;
    } cas[] = {
        {12.5, s("kg"), 3, 5.5, "12,5 €ht | kg | 3 | 5,5"},
        {8.9, s("piece"), 12, 5.5, "8,9 €ht | piece | 12 | 5,5"},
        {QVariant(), QVariant(), QVariant(), QVariant(), " €ht |  |  | "},
        {25.9, s("kg"), 7, 19.6, "25,9 €ht | kg | 7 | 19,6"},
    };
    for (const auto& c : cas) {
        const Produit produit{c.code, s("x"), c.prix, c.taux, c.mesure};
        EXPECT_EQ(etiquetteProduit(produit), s(c.attendu));
    }
    // An empty price reads as 0; an empty rate or 250 gives no rate, while 0 is a valid rate.
    EXPECT_DOUBLE_EQ(lireEtiquette(s(" €ht |  |  | ")).prix, 0);
    EXPECT_FALSE(lireEtiquette(s("12,5 €ht | kg | 3 | ")).taux);
    EXPECT_FALSE(lireEtiquette(s("12,5 €ht | kg | 3 | 250")).taux);
    EXPECT_EQ(lireEtiquette(s("12,5 €ht | kg | 3 | 0")).taux, TauxTVA::depuisCentiemes(0));
    // 19,6 is read as 1960 hundredths.
    EXPECT_EQ(lireEtiquette(s("8 €ht | l | 4 | 19,6")).taux, TauxTVA::depuisCentiemes(1960));
    const TarifProduit tarif = lireEtiquette(s("12,5 €ht | kg | 3 | 5,5"));
    EXPECT_DOUBLE_EQ(tarif.prix, 12.5);
    EXPECT_EQ(tarif.taux, tauxReduit);
    // The price and unit fields keep the spaces around them as they appear in the tag.
    EXPECT_EQ(tarif.champPrix, s("12,5 €ht "));
    EXPECT_EQ(tarif.champUnite, s(" kg "));
    EXPECT_EQ(tarif.code, s("3"));
}

TEST(Vente, WorkedExampleTextsByteForByte) {
    const QString etiquette = s("25,9 €ht | kg | 7 | 5,5");
    const QString ligne1 = ligne1Vente(captionProduit(s("Entrecôte")), s("FR123"));
    const QString ligne2 = ligne2Vente(1.5, lireEtiquette(etiquette));
    EXPECT_EQ(ligne1, s("Entrecôte FR123"));
    // Worked line: 1,5 kg at 25,9 €ht per kg gives 38,85 € ht.
    EXPECT_EQ(ligne2, s("1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht"));
    EXPECT_EQ(libelleVente(ligne1, ligne2), ligne1 + s("\r\n") + ligne2);
    EXPECT_EQ(texteTotal(Montant::depuisCentimes(4099)), s("40,99 €ttc"));
    EXPECT_EQ(captionProduit(s("Côte de boeuf")), s("Côte\nde\nboeuf"));
    // captionProduit puts each word on its own line; ligne1Vente turns the breaks back into spaces
    // and adds the animal code after one space, leaving a trailing space when there is none.
    EXPECT_EQ(ligne1Vente(captionProduit(s("Côte de boeuf")), QString()), s("Côte de boeuf "));
}

TEST(Vente, TypedQuantities) {
    struct Cas {
        const char *tape, *nettoye;
        double quantite;
    } cas[] = {
        {"1,5", "1.5", 1.5}, {"25.5", "25.5", 25.5},  {"-2", "-2", -2},
        {"abc", "abc", 0},   {" 1 ,2 €", "1.2", 1.2}, {"", "", 0},
    };
    for (const auto& c : cas) {
        QString texte = s(c.tape);
        // lireQuantite rewrites its argument: commas become points, spaces and the euro sign go,
        // and unreadable text stays as typed while reading as 0.
        EXPECT_DOUBLE_EQ(lireQuantite(texte), c.quantite) << c.tape;
        EXPECT_EQ(texte, s(c.nettoye));
    }
}

TEST(Vente, ButtonPlaces) {
    // With these arguments the first place is 260 wide at (2, 3), the others follow edge to edge
    // at the same width, and zero families give no places.
    const QList<QRect> familles = placesFamilles(3, 785, 2, 3, 17);
    ASSERT_EQ(familles.size(), 3);
    EXPECT_EQ(familles[0], QRect(2, 3, 260, 17));
    EXPECT_EQ(familles[1].left(), familles[0].right() + 1);
    EXPECT_EQ(familles[2].width(), familles[0].width());
    EXPECT_TRUE(placesFamilles(0, 785, 2, 3, 17).isEmpty());

    // Seven 73×57 buttons with a gap of 4: six fit in 497 at steps of 77, and the seventh wraps to
    // y 61.
    const QList<QRect> produits = placesProduits(7, 497, QSize(73, 57), 4);
    QList<int> xs;
    for (const QRect& place : produits.mid(0, 6))
        xs.append(place.x());
    EXPECT_EQ(xs, (QList<int>{0, 77, 154, 231, 308, 385}));
    EXPECT_EQ(produits[6].topLeft(), QPoint(0, 61));
}

TEST(Vente, CatalogueQueries) {
    TestFolders dossiers;
    ContexteApplication contexte(dossiers.programme());
    ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    QSqlQuery requete(contexte.BaseDonnees);
    // Product 6 has a NULL family and is left out of familles, which lists each family once in the
    // order shown, with the doubled quotes read back as single apostrophes.
    for (const char* sql :
         {"INSERT INTO CONSOMMATIONS VALUES (1, 'Volaille', 'Poulet fermier', 9.5, 5.5, 'kg')",
          "INSERT INTO CONSOMMATIONS VALUES (2, 'Élaborés', 'Paupiette', 2, 5.5, 'piece')",
          "INSERT INTO CONSOMMATIONS VALUES (3, 'Bœuf', 'Entrecôte', 25.9, 5.5, 'kg')",
          "INSERT INTO CONSOMMATIONS VALUES (4, 'L''Agneau d''ici', 'Gigot', 21, 5.5, 'kg')",
          "INSERT INTO CONSOMMATIONS VALUES (5, 'Bœuf', 'Bavette', 19, 5.5, 'kg')",
          "INSERT INTO CONSOMMATIONS VALUES (6, NULL, 'Orphelin', 1, 5.5, 'kg')"})
        ASSERT_TRUE(requete.exec(s(sql))) << sql;
    EXPECT_EQ(familles(contexte.BaseDonnees),
              (QStringList{s("Bœuf"), s("Élaborés"), s("L'Agneau d'ici"), s("Volaille")}));
    const auto boeuf = produitsDeFamille(contexte.BaseDonnees, s("Bœuf"));
    ASSERT_TRUE(boeuf);
    ASSERT_EQ(boeuf->size(), 2);
    EXPECT_EQ((*boeuf)[0].libelle, s("Entrecôte"));
    const auto agneau = produitsDeFamille(contexte.BaseDonnees, s("L'Agneau d'ici"));
    ASSERT_TRUE(agneau);
    EXPECT_EQ(agneau->size(), 1);

    contexte.DateTicket = QDateTime(QDate(2005, 3, 15), QTime(10, 23, 45));
    ASSERT_TRUE(requete.exec(s("INSERT INTO OPERATIONS (numeroreservation, date, prix, libelle) "
                               "VALUES (4, '2005-03-15 10:23:45', -2, 'a'), "
                               "(4, '2005-03-15 10:23:46', -3, 'b'), "
                               "(4, '2005-03-15 10:23:45', -5, 'c')")));
    // Only lines of reservation 4 stamped exactly at DateTicket come back, here a and c; b is one
    // second later.
    const auto lignes = lignesDuTicket(contexte.BaseDonnees, 4, contexte.DateTicket);
    ASSERT_TRUE(lignes);
    ASSERT_EQ(lignes->size(), 2);
    EXPECT_EQ((*lignes)[1].libelle, s("c"));
    // Deleting line c leaves one line on the ticket.
    EXPECT_EQ(supprimerOperation(contexte.BaseDonnees, (*lignes)[1].id), Suppression::faite);
    EXPECT_EQ(lignesDuTicket(contexte.BaseDonnees, 4, contexte.DateTicket)->size(), 1);
}
