/*
 * Holds the demo catalogue as one static table of families. Each family carries a traced flag and
 * its products, each with a label, a price typed as a French decimal, and sale by the piece or by
 * the kilo. catalogueDemo flattens the table, familleTracee looks up a family's flag, and
 * ecrireCatalogueDemo writes the flat list. The table is built on the first call to familles() and
 * shared by all three. Because products are written in table order from code 1, a product's code
 * is its position in catalogueDemo plus one.
 */
#include "cataloguedemo.h"

#include "till/catalogueproduits.h"

namespace {

// `parPiece` chooses the unit "pièce" over "kg", so `prix` is then a price per piece; for example,
// Steak haché costs 1,9 each.
struct Modele {
    QString libelle;
    QString prix;
    bool parPiece;
};

struct Famille {
    QString nom;
    bool tracee; // meat sold with the code of the animal it was cut from
    QList<Modele> produits;
};

// The u"" literals are already UTF-16, so fromUtf16 keeps every accent, ligature and guillemet
// without passing through a narrow encoding.
QString s(const char16_t* texte) {
    return QString::fromUtf16(texte);
}

const QList<Famille>& familles() {
    // A function-local static, built once on first use. The first five families (Bœuf to Volaille)
    // are traced and the other four are not. There are 9+6+6+7+7+7+7+5+6 = 60 products, and prices
    // are typed with a comma, or with no decimals, as in "39".
    static const QList<Famille> liste = {
        {s(u"Bœuf"),
         true,
         {{s(u"Entrecôte"), s(u"25,9"), false},
          {s(u"Côte de bœuf"), s(u"29,5"), false},
          {s(u"Faux-filet"), s(u"27,8"), false},
          {s(u"Bavette d'aloyau"), s(u"21,5"), false},
          {s(u"Onglet"), s(u"23,9"), false},
          {s(u"Rumsteck"), s(u"24,5"), false},
          {s(u"Paleron"), s(u"14,9"), false},
          {s(u"Pot-au-feu"), s(u"12,9"), false},
          {s(u"Steak haché"), s(u"1,9"), true}}},
        {s(u"Veau"),
         true,
         {{s(u"Escalope de veau"), s(u"34,9"), false},
          {s(u"Blanquette"), s(u"19,9"), false},
          {s(u"Côte de veau"), s(u"29,9"), false},
          {s(u"Rôti de veau"), s(u"31,5"), false},
          {s(u"Osso-buco"), s(u"21,9"), false},
          {s(u"Tendron"), s(u"17,5"), false}}},
        {s(u"Agneau"),
         true,
         {{s(u"Gigot"), s(u"24,9"), false},
          {s(u"Côtelettes"), s(u"27,5"), false},
          {s(u"Épaule"), s(u"18,9"), false},
          {s(u"Souris d'agneau"), s(u"21,9"), false},
          {s(u"Navarin"), s(u"15,9"), false},
          {s(u"Carré"), s(u"34,5"), false}}},
        {s(u"Porc"),
         true,
         {{s(u"Côte de porc"), s(u"10,9"), false},
          {s(u"Échine"), s(u"9,5"), false},
          {s(u"Filet mignon"), s(u"18,9"), false},
          {s(u"Rôti de porc"), s(u"12,9"), false},
          {s(u"Travers"), s(u"9,9"), false},
          {s(u"Poitrine fraîche"), s(u"10,5"), false},
          {s(u"Saucisse de Toulouse"), s(u"11,9"), false}}},
        {s(u"Volaille"),
         true,
         {{s(u"Poulet fermier"), s(u"14,5"), true},
          {s(u"Cuisses de poulet"), s(u"9,9"), false},
          {s(u"Blanc de poulet"), s(u"16,9"), false},
          {s(u"Pintade"), s(u"13,9"), true},
          {s(u"Magret de canard"), s(u"26,9"), false},
          {s(u"Caille"), s(u"3,2"), true},
          {s(u"Escalope de dinde"), s(u"15,9"), false}}},
        {s(u"Charcuterie"),
         false,
         {{s(u"Jambon blanc"), s(u"22,9"), false},
          {s(u"Jambon cru"), s(u"29,9"), false},
          {s(u"Pâté de campagne"), s(u"16,5"), false},
          {s(u"Rillettes"), s(u"18,9"), false},
          {s(u"Saucisson sec"), s(u"27,9"), false},
          {s(u"Boudin noir"), s(u"13,9"), false},
          {s(u"Andouillette"), s(u"4,5"), true}}},
        {s(u"Élaborés"),
         false,
         {{s(u"Brochette"), s(u"3,9"), true},
          {s(u"Cordon bleu"), s(u"3,5"), true},
          {s(u"Chipolatas"), s(u"12,9"), false},
          {s(u"Merguez"), s(u"13,5"), false},
          {s(u"Chair à saucisse"), s(u"11,5"), false},
          {s(u"Paupiette de veau"), s(u"3,8"), true},
          {s(u"Farce « fines herbes »"), s(u"12,5"), false}}},
        {s(u"Plats d'antan"),
         false,
         {{s(u"Bœuf bourguignon"), s(u"19,9"), false},
          {s(u"Blanquette à l'ancienne"), s(u"21,9"), false},
          {s(u"Hachis parmentier"), s(u"14,9"), false},
          {s(u"Petit salé aux lentilles"), s(u"15,9"), false},
          {s(u"Tête de veau gribiche"), s(u"18,5"), false}}},
        {s(u"Colis \"barbecue\""),
         false,
         {{s(u"Colis 4 personnes"), s(u"39"), true},
          {s(u"Colis 8 personnes"), s(u"72"), true},
          {s(u"Colis \"merguez-chipos\""), s(u"24,5"), true},
          {s(u"Brochettes marinées"), s(u"21,9"), false},
          {s(u"Côtes d'agneau marinées"), s(u"28,9"), false},
          {s(u"Travers au miel"), s(u"13,9"), false}}},
    };
    return liste;
}

} // namespace

// Keeps table order. Each product takes its family's name and a unit chosen from `parPiece`:
// Entrecôte gets "kg", Poulet fermier gets "pièce".
QList<ProduitDemo> catalogueDemo() {
    QList<ProduitDemo> catalogue;
    for (const Famille& famille : familles())
        for (const Modele& modele : famille.produits)
            catalogue.append({famille.nom, modele.libelle, modele.prix,
                              modele.parPiece ? s(u"pièce") : s(u"kg")});
    return catalogue;
}

// Compares exact names, so a family that is not in the table, or is spelled differently, counts as
// not traced.
bool familleTracee(const QString& famille) {
    for (const Famille& connue : familles())
        if (connue.nom == famille)
            return connue.tracee;
    return false;
}

QString ecrireCatalogueDemo(QSqlDatabase& base) {
    // Codes follow table order: Entrecôte is 1, Steak haché is 9, and Escalope de veau is 10.
    qlonglong code = 0;
    for (const ProduitDemo& produit : catalogueDemo()) {
        ++code;
        // The product is created first and then filled in, and the second call is skipped if the
        // first fails. The VAT rate goes in as typed text. The first refusal stops the loop, and
        // the products before it stay written.
        if (!ajouterProduit(base, code, produit.famille) ||
            !enregistrerProduit(
                base, code,
                {produit.famille, produit.libelle, produit.prix, s(u"5,5"), produit.mesure}))
            return QStringLiteral("le produit « %1 » n'a pas été enregistré.").arg(produit.libelle);
    }
    // An empty text means every product was written.
    return {};
}
