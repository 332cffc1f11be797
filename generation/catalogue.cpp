/*
 * Builds the generated shop's product catalogue from a fixed table of families and cuts, draws one
 * marked price per product, and derives each product's till caption and tariff with the till's own
 * functions. catalogueGenere walks families and products in table order, so the number and order
 * of random draws are fixed and one seed always yields the same catalogue. quantiteVendue and
 * texteLigneVente then turn a catalogue product into the quantity and stored text of one sale
 * line.
 */
#include "generation/catalogue.h"

#include "generation/hasard.h"
#include "till/produits.h"
#include "till/vente.h"

#include <algorithm>
#include <cmath>

namespace {

// A product as the table lists it; parPiece chooses the unit written into the catalogue, "pièce"
// when true and "kg" otherwise.
struct Modele {
    QString libelle;
    double prix; // usual price; each generated catalogue moves it by up to 10 %
    bool parPiece;
};

// A group of products sharing one family name and one traceability flag, both copied onto every
// product generated from it.
struct Famille {
    QString nom;
    bool tracable; // meat sold with the code of the animal it comes from
    QList<Modele> produits;
};

// Eight families holding 81 products in all: 14 beef, 8 lamb, 10 poultry, 10 pork, 8 veal, 12
// charcuterie, 8 offal and 11 prepared goods; only charcuterie and prepared goods are not
// traceable. The list is rebuilt on each call, and its order fixes the product codes.
QList<Famille> familles() {
    return {
        {QStringLiteral("Bœuf"),
         true,
         {{QStringLiteral("Entrecôte"), 25.9, false},
          {QStringLiteral("Côte de bœuf"), 29.5, false},
          {QStringLiteral("Faux-filet"), 27.8, false},
          {QStringLiteral("Bavette d'aloyau"), 21.5, false},
          {QStringLiteral("Onglet"), 23.9, false},
          {QStringLiteral("Rumsteck"), 24.5, false},
          {QStringLiteral("Paleron"), 14.9, false},
          {QStringLiteral("Plat de côtes"), 9.8, false},
          {QStringLiteral("Steak haché"), 1.9, true},
          {QStringLiteral("Macreuse à pot-au-feu"), 13.5, false},
          {QStringLiteral("Filet"), 42.0, false},
          {QStringLiteral("Joue de bœuf"), 16.9, false},
          {QStringLiteral("Hampe"), 22.9, false},
          {QStringLiteral("Jarret"), 12.5, false}}},
        {QStringLiteral("Agneau"),
         true,
         {{QStringLiteral("Gigot"), 24.9, false},
          {QStringLiteral("Côtelettes"), 27.5, false},
          {QStringLiteral("Épaule"), 18.9, false},
          {QStringLiteral("Selle d'agneau"), 29.9, false},
          {QStringLiteral("Souris d'agneau"), 21.9, false},
          {QStringLiteral("Collier"), 13.9, false},
          {QStringLiteral("Carré"), 34.5, false},
          {QStringLiteral("Navarin"), 15.9, false}}},
        {QStringLiteral("Volaille"),
         true,
         {{QStringLiteral("Poulet fermier"), 14.5, true},
          {QStringLiteral("Cuisses de poulet"), 9.9, false},
          {QStringLiteral("Blanc de poulet"), 16.9, false},
          {QStringLiteral("Pintade"), 13.9, true},
          {QStringLiteral("Magret de canard"), 26.9, false},
          {QStringLiteral("Caille"), 3.2, true},
          {QStringLiteral("Escalope de dinde"), 15.9, false},
          {QStringLiteral("Chapon"), 19.9, false},
          {QStringLiteral("Coquelet"), 6.5, true},
          {QStringLiteral("Aiguillettes de canard"), 22.5, false}}},
        {QStringLiteral("Porc"),
         true,
         {{QStringLiteral("Côte de porc"), 10.9, false},
          {QStringLiteral("Échine"), 9.5, false},
          {QStringLiteral("Filet mignon"), 18.9, false},
          {QStringLiteral("Rôti de porc"), 12.9, false},
          {QStringLiteral("Travers"), 9.9, false},
          {QStringLiteral("Poitrine fraîche"), 10.5, false},
          {QStringLiteral("Jambonneau"), 7.9, false},
          {QStringLiteral("Épaule de porc"), 8.5, false},
          {QStringLiteral("Saucisse de Toulouse"), 11.9, false},
          {QStringLiteral("Pied de porc"), 2.5, true}}},
        {QStringLiteral("Veau"),
         true,
         {{QStringLiteral("Escalope de veau"), 34.9, false},
          {QStringLiteral("Blanquette"), 19.9, false},
          {QStringLiteral("Côte de veau"), 29.9, false},
          {QStringLiteral("Rôti de veau"), 31.5, false},
          {QStringLiteral("Tendron"), 17.5, false},
          {QStringLiteral("Osso-buco"), 21.9, false},
          {QStringLiteral("Noix de veau"), 36.9, false},
          {QStringLiteral("Quasi de veau"), 33.9, false}}},
        {QStringLiteral("Charcuterie"),
         false,
         {{QStringLiteral("Jambon blanc"), 22.9, false},
          {QStringLiteral("Jambon cru"), 29.9, false},
          {QStringLiteral("Pâté de campagne"), 16.5, false},
          {QStringLiteral("Terrine de lapin"), 21.9, false},
          {QStringLiteral("Rillettes"), 18.9, false},
          {QStringLiteral("Saucisson sec"), 27.9, false},
          {QStringLiteral("Boudin noir"), 13.9, false},
          {QStringLiteral("Andouillette"), 4.5, true},
          {QStringLiteral("Chorizo"), 23.5, false},
          {QStringLiteral("Fromage de tête"), 15.9, false},
          {QStringLiteral("Mousse de foie"), 17.9, false},
          {QStringLiteral("Galantine"), 19.5, false}}},
        {QStringLiteral("Abats"),
         true,
         {{QStringLiteral("Foie de veau"), 32.9, false},
          {QStringLiteral("Rognons de veau"), 24.9, false},
          {QStringLiteral("Cœur de bœuf"), 8.9, false},
          {QStringLiteral("Langue de bœuf"), 12.9, false},
          {QStringLiteral("Ris de veau"), 69.0, false},
          {QStringLiteral("Tripes"), 9.9, false},
          {QStringLiteral("Joues de porc"), 11.9, false},
          {QStringLiteral("Foies de volaille"), 7.9, false}}},
        {QStringLiteral("Élaborés"),
         false,
         {{QStringLiteral("Brochette"), 3.9, true},
          {QStringLiteral("Cordon bleu"), 3.5, true},
          {QStringLiteral("Chipolatas"), 12.9, false},
          {QStringLiteral("Merguez"), 13.5, false},
          {QStringLiteral("Chair à saucisse"), 11.5, false},
          {QStringLiteral("Crépinettes"), 14.9, false},
          {QStringLiteral("Burger maison"), 2.9, true},
          {QStringLiteral("Paupiette de veau"), 3.8, true},
          {QStringLiteral("Rôti Orloff"), 21.9, false},
          {QStringLiteral("Farce « fines herbes »"), 12.5, false},
          {QStringLiteral("Hachis parmentier"), 14.9, false}}},
    };
}

// A price to the ten cents, as a butcher marks it.
double prixMarque(double prixUsuel, Hasard& hasard) {
    // With reel() between 0 and 1, facteur runs from 0.9 to 1.1.
    const double facteur = 0.9 + 0.2 * hasard.reel();
    // Multiplying by 10, rounding and dividing by 10 keeps one decimal: 25.9 with facteur 1.05
    // gives 271.95, rounded to 272, so 27.2. The floor of 0.1 keeps a very cheap product from
    // being marked at zero.
    return std::max(0.1, std::round(prixUsuel * facteur * 10) / 10);
}

} // namespace

QList<ProduitGenere> catalogueGenere(Hasard& hasard) {
    QList<ProduitGenere> catalogue;
    for (const Famille& famille : familles()) {
        for (const Modele& modele : famille.produits) {
            ProduitGenere produit;
            // Codes follow the order products are appended, so they run from 1 to 81 without gaps,
            // family after family.
            produit.code = static_cast<int>(catalogue.size()) + 1;
            produit.famille = famille.nom;
            produit.libelle = modele.libelle;
            // The only draw in the whole catalogue: one reel() per product, taken in table order.
            produit.prix = prixMarque(modele.prix, hasard);
            // Every product gets the same 5.5 percent VAT rate.
            produit.tauxTva = 5.5;
            produit.mesure = modele.parPiece ? QStringLiteral("pièce") : QStringLiteral("kg");
            produit.tracable = famille.tracable;
            // The caption comes from captionProduit applied to the label. The tariff is obtained
            // by writing the product's tag with etiquetteProduit and reading it back with
            // lireEtiquette, so the line texts built from it go through the till's own formatting
            // and parsing.
            produit.caption = captionProduit(produit.libelle);
            produit.tarif = lireEtiquette(etiquetteProduit(
                {produit.code, produit.libelle, produit.prix, produit.tauxTva, produit.mesure}));
            catalogue.append(produit);
        }
    }
    return catalogue;
}

// Weighed goods are sold in multiples of 5 g: the integer draw times 5 gives grams, and dividing
// by 1000.0 gives kilograms, so a draw of 37 gives 185 g, returned as 0.185. Any mesure other than
// exactly "kg" is sold by the piece.
double quantiteVendue(const ProduitGenere& produit, Hasard& hasard) {
    if (produit.mesure == QStringLiteral("kg"))
        return hasard.entier(16, 500) * 5 / 1000.0; // 80 g to 2.5 kg, as the scale weighs
    return hasard.entier(1, 6);
}

// The caption and animal code make the first line, and the quantity and tariff the second;
// libelleVente joins the two into one stored text.
QString texteLigneVente(const ProduitGenere& produit, const QString& codeBete, double quantite) {
    return libelleVente(ligne1Vente(produit.caption, codeBete),
                        ligne2Vente(quantite, produit.tarif));
}
