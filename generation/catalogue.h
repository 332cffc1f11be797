#pragma once

#include "till/vente.h"

#include <QList>
#include <QString>

class Hasard;

// One row of CONSOMMATIONS as the generator writes it.
struct ProduitGenere {
    int code = 0;
    QString famille;
    QString libelle;
    double prix = 0;       // euros excluding VAT, per unit of `mesure`
    double tauxTva = 0;    // percent
    QString mesure;        // "kg" or "pièce"
    bool tracable = false; // sold with the animal code of its family
    QString caption;       // its till button's caption and tag, as the till reads it
    TarifProduit tarif;
};

// The catalogue of a butcher's shop: eight families with accented names, about a
// hundred products, codes from 1, prices drawn once from each family's price range.
QList<ProduitGenere> catalogueGenere(Hasard& hasard);

// The quantity of one sale line: grams for goods sold by weight, a few pieces otherwise.
double quantiteVendue(const ProduitGenere& produit, Hasard& hasard);

// The stored text of a sale line, written by the till's own functions from the
// product's button caption and tag.
QString texteLigneVente(const ProduitGenere& produit, const QString& codeBete, double quantite);
