/*
 * Checks the legal mentions that composer adds to an invoice page, working on the list of traces
 * it records rather than on pixels. facture() builds invoice data with a chosen number of sale
 * lines and fixed negative totals, and boutique() builds a shop with every legal field filled.
 * Each test sets some of these, composes the page and finds texts by content and by position in
 * millimetres. Text traces of size 6 are taken as the page foot. The last test reads the buyer's
 * data back from a test database.
 */
#include "basefactures.h"
#include "core/identiteclient.h"
#include "pages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString crlf = QStringLiteral("\r\n");

DonneesFacture facture(int lignes) {
    DonneesFacture donnees;
    // −38.85 and −2.14 add up to the −40.99 total. Lines are numbered from 1 and all belong to
    // invoice 00000012.
    donnees.totaux =
        TotauxFacture{QDateTime(QDate(2005, 3, 15), QTime(18, 0)), -38.85, -2.14, -40.99, {}};
    donnees.nom = QStringLiteral("Cantine du Port");
    donnees.adresse = QStringLiteral("12 rue des Halles") + crlf + QStringLiteral("75001 Paris");
    for (int i = 0; i < lignes; ++i)
        donnees.lignes.append({QString::number(i + 1), QStringLiteral("2005-03-10 10:23:45"),
                               ligneDeVente(), QStringLiteral("00000012")});
    return donnees;
}

DonneesBoutique boutique() {
    DonneesBoutique b;
    b.raisonSociale = QStringLiteral("Boucherie Lemaître");
    b.formeJuridique = QStringLiteral("SARL");
    b.capital = QStringLiteral("8 000 €");
    b.adresse = QStringLiteral("3 place du Marché");
    b.codePostal = QStringLiteral("69002");
    b.ville = QStringLiteral("Lyon");
    b.rcs = QStringLiteral("Lyon B 732 829 320");
    b.siret = QStringLiteral("73282932000074");
    b.tvaIntracom = QStringLiteral("FR44732829320");
    b.conditionsPaiement = QStringLiteral("à 30 jours");
    return b;
}

// The texts drawn in the foot's small type.
QList<Trace> pied(const QList<Trace>& feuille) {
    QList<Trace> traces;
    for (const Trace& t : feuille)
        if (t.genre == Trace::Texte && t.taille == 6)
            traces.append(t);
    return traces;
}

QString textePied(const QList<Trace>& feuille) {
    QStringList lignes;
    for (const Trace& t : pied(feuille))
        lignes.append(t.texte);
    // Joins the foot texts in drawing order with single spaces, so a mention can be searched for
    // whole even where it spans more than one trace.
    return lignes.join(QLatin1Char(' '));
}

} // namespace

// A shop without its SIRET (it gave no legal data), and a delivery address that is the
// client's own written otherwise, draw exactly the page of before.
TEST(MentionsFacture, WithoutTheSettingsThePageIsUnchanged) {
    // The reference page is composed with no shop data and no buyer data.
    const Composition avant = composer(facture(1));
    DonneesFacture meme = facture(1);
    // This differs from the client's address only by case, spaces and a trailing line break, so it
    // must not count as a separate delivery address.
    meme.acheteur.livraison = QStringLiteral("12 RUE DES HALLES\r\n 75001 Paris \r\n");
    DonneesBoutique sansMentions = boutique();
    sansMentions.mentionsEnPied = false;
    // With no SIRET, no operation category is written, and with the foot turned off nothing new is
    // drawn.
    sansMentions.siret.clear();
    meme.vendeur = sansMentions;
    const Composition apres = composer(meme);
    ASSERT_EQ(apres.feuilles.size(), avant.feuilles.size());
    const QList<Trace>& a = avant.feuilles.first();
    const QList<Trace>& b = apres.feuilles.first();
    ASSERT_EQ(textes(b), textes(a));
    ASSERT_EQ(b.size(), a.size());
    // Same texts in the same order, each at the same place; comparing coin1 catches a layout shift
    // that the texts alone would miss.
    for (qsizetype i = 0; i < a.size(); ++i)
        EXPECT_EQ(b[i].coin1, a[i].coin1) << a[i].texte.toStdString();
}

TEST(MentionsFacture, TheBuyersSirenDeliveryAddressAndVatOnDebitsWhenSet) {
    DonneesFacture donnees = facture(1);
    // Fields in order: the SIREN, an empty field, and a two-line delivery address.
    donnees.acheteur = {QStringLiteral("404833048"), QString(),
                        QStringLiteral("Cuisine centrale") + crlf +
                            QStringLiteral("8 rue du Port")};
    donnees.vendeur.tvaSurDebits = true;
    const QList<Trace> page = composer(donnees).feuilles.first();
    const QStringList ecrits = textes(page);
    const qsizetype paris = ecrits.indexOf(QStringLiteral("75001 Paris"));
    ASSERT_GE(paris, 0);
    // The buyer's SIREN and delivery lines follow the client's address directly, with the delivery
    // address's first line after a "Livraison : " label.
    EXPECT_EQ(ecrits.mid(paris + 1, 3), (QStringList{QStringLiteral("SIREN : 404833048"),
                                                     QStringLiteral("Livraison : Cuisine centrale"),
                                                     QStringLiteral("8 rue du Port")}));
    const Trace* siren = trouver(page, QStringLiteral("SIREN : 404833048"));
    // They are drawn from x = 100 mm at size 8.25, and the delivery address must end above y = 110
    // mm.
    EXPECT_DOUBLE_EQ(siren->coin1.x(), 100);
    EXPECT_DOUBLE_EQ(siren->taille, 8.25);
    EXPECT_LT(trouver(page, QStringLiteral("8 rue du Port"))->coin1.y(), 110);
    const Trace* debits = trouver(page, QStringLiteral("TVA acquittée sur les débits"));
    ASSERT_NE(debits, nullptr);
    // VAT on debits goes between the total due and the reminder; with only this set, nothing is
    // drawn at the foot's size.
    EXPECT_GT(debits->coin1.y(), trouver(page, QStringLiteral("TOTAL DÛ"))->coin1.y());
    EXPECT_LT(debits->coin1.y(), trouver(page, QStringLiteral("RAPPEL : "))->coin1.y());
    EXPECT_TRUE(pied(page).isEmpty());
}

// The foot stands on every page, within the width, below the lowest sale line.
// A shop that gave its SIRET states under the totals what the invoice sells.
TEST(MentionsFacture, TheOperationsCategoryUnderTheTotalsOnceTheShopIsKnown) {
    const struct {
        CategorieOperation categorie;
        const char* texte;
    } cas[] = {
        {CategorieOperation::biens, "Opération : livraison de biens"},
        {CategorieOperation::services, "Opération : prestation de services"},
        {CategorieOperation::mixte, "Opération : livraison de biens et prestation de services"},
    };
    // With boutique(), which includes a SIRET, each category's sentence is written between TOTAL
    // DÛ and RAPPEL.
    for (const auto& [categorie, texte] : cas) {
        DonneesFacture donnees = facture(1);
        donnees.vendeur = boutique();
        donnees.categorie = categorie;
        const QList<Trace> page = composer(donnees).feuilles.first();
        const Trace* mention = trouver(page, QString::fromUtf8(texte));
        ASSERT_NE(mention, nullptr) << texte;
        EXPECT_GT(mention->coin1.y(), trouver(page, QStringLiteral("TOTAL DÛ"))->coin1.y());
        EXPECT_LT(mention->coin1.y(), trouver(page, QStringLiteral("RAPPEL : "))->coin1.y());
    }
}

TEST(MentionsFacture, TheSellersLegalMentionsInTheFootOfEveryPage) {
    // 80 lines give at least two sheets, so the foot is checked on more than the first one.
    DonneesFacture donnees = facture(80);
    donnees.vendeur = boutique();
    donnees.vendeur.mentionsEnPied = true;
    const Composition c = composer(donnees);
    ASSERT_GE(c.feuilles.size(), 2);
    // Measures with the invoice font at the foot's size 6.
    SurfaceEnregistree mesure(policeFacture());
    mesure.setTaillePolice(6);
    for (const QList<Trace>& feuille : c.feuilles) {
        const QString texte = textePied(feuille);
        for (const char* attendu :
             {"Boucherie Lemaître SARL au capital de 8 000 € – 3 place du Marché, 69002 Lyon – "
              "RCS Lyon B 732 829 320 – SIRET 73282932000074 – TVA intracommunautaire "
              "FR44732829320",
              "Conditions de paiement : à 30 jours – Pas d'escompte pour paiement anticipé.",
              "indemnité forfaitaire pour frais de recouvrement de 40 €."})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << texte.toStdString();
        double hautDuPied = 297;
        for (const Trace& t : pied(feuille)) {
            // The foot starts at x = 10 mm and no line is wider than 190 mm, which leaves 10 mm on
            // each side of the 210 mm sheet; every line stays above y = 290.
            EXPECT_DOUBLE_EQ(t.coin1.x(), 10);
            EXPECT_LE(mesure.largeurTexte(t.texte), 190) << t.texte.toStdString();
            EXPECT_LT(t.coin1.y(), 290);
            hautDuPied = std::min(hautDuPied, t.coin1.y());
        }
        // Every sale line, found by its identifier, must sit at least two foot-line heights above
        // the foot's top, and the last text drawn must be above it too.
        for (const QString& id : identifiants(feuille))
            EXPECT_LT(trouver(feuille, id)->coin1.y() + mesure.hauteurTexte(QString()) * 2,
                      hautDuPied);
        EXPECT_LT(trouver(feuille, textes(feuille).last())->coin1.y(), hautDuPied);
    }
}

TEST(MentionsFacture, TheBuyersDataAreReadFromBesideTheClient) {
    BaseFactures base;
    base.client(7, QStringLiteral("Cantine du Port"), QStringLiteral("1 quai d'Orsay"));
    base.ligne(7, QStringLiteral("2005-03-15 10:23:45"), ligneDeVente(),
               QStringLiteral("00000012"));
    base.facture(QStringLiteral("00000012"), 7, QStringLiteral("2005-03-15 18:00:00"), -77.7,
                 -81.97);
    // An empty string back means the identity was saved.
    ASSERT_EQ(enregistrerIdentiteClient(
                  base.contexte().BaseDonnees, 7,
                  {QStringLiteral("404833048"), QString(), QStringLiteral("8 rue du Port")}),
              QString());
    const auto donnees =
        lireDonneesFacture(base.contexte().BaseDonnees, QStringLiteral("00000012"), 7);
    ASSERT_TRUE(donnees.has_value());
    EXPECT_EQ(donnees->acheteur.siren, QStringLiteral("404833048"));
    EXPECT_EQ(donnees->acheteur.livraison, QStringLiteral("8 rue du Port"));
    // Distinct because the stored delivery address differs from the client's own address.
    EXPECT_TRUE(donnees->livraisonDistincte());
}
