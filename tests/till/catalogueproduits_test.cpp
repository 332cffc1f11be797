/*
 * Tests the catalogue functions on CONSOMMATIONS against a fresh base. They cover parsing typed
 * numbers and VAT rates, reading one product with its nulls, saving typed texts, deleting with the
 * database's refusal passed back, and choosing and inserting the next code. Rows are compared
 * through CatalogueEnBase::ligne, which quotes each column as SQLite does.
 */
#include "catalogueenbase.h"
#include "qtprinters.h"
#include "till/catalogueproduits.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class CatalogueProduits : public CatalogueEnBase {
protected:
    // The codes go in out of order, 3, 56 then 12, so the highest code is not the last one
    // inserted.
    void produitsDeDepart() {
        executer("INSERT INTO CONSOMMATIONS VALUES (3, 'Bœuf', 'Entrecôte', 12.5, 5.5, 'kg')");
        executer("INSERT INTO CONSOMMATIONS VALUES (56, 'Porc', 'Côte', 8.9, 19.6, 'pièce')");
        executer("INSERT INTO CONSOMMATIONS VALUES (12, 'Porc', 'Rôti', 11, 5.5, 'kg')");
    }
    int nombreProduits() {
        QSqlQuery requete(contexte.BaseDonnees);
        // -1 when the count query fails.
        return requete.exec(s("SELECT COUNT(*) FROM CONSOMMATIONS")) && requete.next()
                   ? requete.value(0).toInt()
                   : -1;
    }
};

} // namespace

TEST(NombreSaisi, PointOrCommaAndNothingElse) {
    const struct {
        const char* texte;
        double nombre;
    } lus[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"13.20", 13.2},  {" 7 ", 7},
               {",5", 0.5},    {"13.", 13},    {"-2,25", -2.25}, {"+0", 0}};
    for (const auto& cas : lus) {
        const auto nombre = lireNombreSaisi(s(cas.texte));
        ASSERT_TRUE(nombre) << cas.texte;
        EXPECT_DOUBLE_EQ(*nombre, cas.nombre) << cas.texte;
    }
    // Refused: thousands spaces, exponents, units, several separators, a lone separator or sign,
    // inf, nan, hexadecimal, and digits of another script.
    for (const char* refuse : {"abc", "12x", "", " ", "1 234", "1e3", "12,5 €", "1.2.3", ".", "-",
                               "1,2,3", "inf", "nan", "0x10", "١٢"})
        EXPECT_FALSE(lireNombreSaisi(s(refuse))) << refuse;
}

TEST(TauxSaisi, PercentFromZeroToHundredToTheHundredth) {
    const struct {
        const char* texte;
        double taux;
    } lus[] = {{"5,5", 5.5}, {"20", 20}, {" 2.10 ", 2.1}, {"0", 0}, {"100", 100}, {"1,05", 1.05}};
    for (const auto& cas : lus) {
        const auto taux = lireTauxSaisi(s(cas.texte));
        ASSERT_TRUE(taux) << cas.texte;
        EXPECT_DOUBLE_EQ(*taux, cas.taux) << cas.texte;
    }
    for (const char* refuse : {"", "12x", "-1", "100,01", "101", "5,555", "5 %", "cinq"})
        EXPECT_FALSE(lireTauxSaisi(s(refuse))) << refuse;
}

TEST_F(CatalogueProduits, ReadsOneProductWithItsNulls) {
    produitsDeDepart();
    // Only code and famille are given, so the other four columns stay NULL.
    executer("INSERT INTO CONSOMMATIONS (code, famille) VALUES (57, 'Porc')");
    const auto entrecote = lireProduit(contexte.BaseDonnees, 3);
    ASSERT_TRUE(entrecote);
    EXPECT_EQ(entrecote->famille, QVariant(s("Bœuf")));
    EXPECT_EQ(entrecote->libelle, QVariant(s("Entrecôte")));
    EXPECT_DOUBLE_EQ(entrecote->prix.toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(entrecote->tauxTva.toDouble(), 5.5);
    EXPECT_EQ(entrecote->mesure, QVariant(s("kg")));
    const auto nouveau = lireProduit(contexte.BaseDonnees, 57);
    ASSERT_TRUE(nouveau);
    EXPECT_TRUE(nouveau->libelle.isNull() && nouveau->prix.isNull() && nouveau->tauxTva.isNull() &&
                nouveau->mesure.isNull());
    // Code 99 does not exist, so nothing is read.
    EXPECT_FALSE(lireProduit(contexte.BaseDonnees, 99));
}

TEST_F(CatalogueProduits, SavesTypedTextsColumnByColumn) {
    // Decimals are saved with a point, and the rate 20 as the real 20.0. An unreadable price or
    // rate leaves the stored 12.5 or 5.5. A null measure stores NULL, and an entry of null texts
    // clears every column.
    const struct {
        SaisieProduit saisie;
        const char* attendu;
    } cas[] = {
        {{s("Bœuf"), s("Entrecôte"), s("12,5"), s("5,5"), s("kg")},
         "'Bœuf'|'Entrecôte'|12.5|5.5|'kg'"},
        {{s("Bœuf"), s("Entrecôte"), s("13.20"), s("5.5"), s("kg")},
         "'Bœuf'|'Entrecôte'|13.2|5.5|'kg'"},
        {{s("Bœuf"), s("Entrecôte"), s("12.5"), s("20"), s("kg")},
         "'Bœuf'|'Entrecôte'|12.5|20.0|'kg'"},
        {{s("Veau"), s("Escalope"), s("abc"), s("12x"), s("pièce")},
         "'Veau'|'Escalope'|12.5|5.5|'pièce'"},
        {{s("Bœuf"), s("Entrecôte"), s("12,5"), s("5,5"), QString()},
         "'Bœuf'|'Entrecôte'|12.5|5.5|NULL"},
        {{}, "NULL|NULL|NULL|NULL|NULL"},
    };
    produitsDeDepart();
    for (const auto& c : cas) {
        // Row 3 is reset before each case, so every case starts from the same values.
        executer("UPDATE CONSOMMATIONS SET famille = 'Bœuf', libelle = 'Entrecôte', prix = 12.5, "
                 "TauxTVA = 5.5, mesure = 'kg' WHERE code = 3");
        EXPECT_TRUE(enregistrerProduit(contexte.BaseDonnees, 3, c.saisie)) << c.attendu;
        EXPECT_EQ(ligne(3), s(c.attendu));
        // Row 56 must stay untouched whatever row 3 receives.
        EXPECT_EQ(ligne(56), s("'Porc'|'Côte'|8.9|19.6|'pièce'"));
    }
}

TEST_F(CatalogueProduits, SavingAnUnknownCodeWritesNothing) {
    produitsDeDepart();
    // Saving still reports success for code 99, which matches no row, and no row is inserted.
    EXPECT_TRUE(
        enregistrerProduit(contexte.BaseDonnees, 99, {s("a"), s("b"), s("1"), s("2"), s("c")}));
    EXPECT_EQ(nombreProduits(), 3);
}

TEST_F(CatalogueProduits, DeletesOrGivesTheRefusal) {
    produitsDeDepart();
    // An empty string means the row was deleted.
    EXPECT_EQ(supprimerProduit(contexte.BaseDonnees, 3), QString());
    EXPECT_EQ(ligne(3), s("(absent)"));
    EXPECT_EQ(nombreProduits(), 2);
    // A trigger raising ABORT stands for the database's refusal. Its message is passed back and
    // row 56 stays.
    executer("CREATE TRIGGER garde BEFORE DELETE ON CONSOMMATIONS BEGIN SELECT RAISE(ABORT, "
             "'article vendu aujourd''hui'); END");
    EXPECT_TRUE(
        supprimerProduit(contexte.BaseDonnees, 56).contains(s("article vendu aujourd'hui")));
    EXPECT_EQ(ligne(56), s("'Porc'|'Côte'|8.9|19.6|'pièce'"));
}

TEST_F(CatalogueProduits, NewCodeFollowsTheHighest) {
    // An empty table gives code 1.
    EXPECT_EQ(prochainCodeProduit(contexte.BaseDonnees), 1);
    produitsDeDepart();
    // The highest code, 56, plus one, whatever the insertion order.
    EXPECT_EQ(prochainCodeProduit(contexte.BaseDonnees), 57);
    ASSERT_TRUE(ajouterProduit(contexte.BaseDonnees, 57, s("Porc")));
    EXPECT_EQ(ligne(57), s("'Porc'|NULL|NULL|NULL|NULL"));
    EXPECT_EQ(prochainCodeProduit(contexte.BaseDonnees), 58);
    // A null family is stored as NULL.
    ASSERT_TRUE(ajouterProduit(contexte.BaseDonnees, 58, QString()));
    EXPECT_EQ(ligne(58), s("NULL|NULL|NULL|NULL|NULL"));
    // With the base closed, both calls fail: no code is given and nothing is inserted.
    contexte.fermerBaseDonnees();
    EXPECT_FALSE(prochainCodeProduit(contexte.BaseDonnees));
    EXPECT_FALSE(ajouterProduit(contexte.BaseDonnees, 59, s("Porc")));
}
