#pragma once

#include "core/montant.h"
#include "core/tva.h"

#include <QString>
#include <optional>

// The arithmetic and texts of a sale line. A product press writes two lines on the tape
// and stores them, joined by CR LF, as the line's text; other screens take that text
// apart at its separators, so every blank counts.

// "Entrecôte FR123": the button caption on one line, a blank, the animal code.
QString ligne1Vente(const QString& caption, const QString& codeBete);

// A product tag "25,9 €ht | kg | 7 | 5,5" taken apart, once, when its button is placed.
struct TarifProduit {
    QString champPrix;  // "25,9 €ht ", blanks kept: sale lines and the price bubble show it
    QString champUnite; // " kg "
    QString code;       // "7", without the blanks
    double prix = 0;    // unit price excluding VAT, 0 when the field is empty
    // The product's VAT rate; none when the field is empty or holds no rate from 0 to
    // 100 %, the line being then sold at the shop's default rate.
    std::optional<TauxTVA> taux;
};
TarifProduit lireEtiquette(const QString& etiquette);

// "1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht" for quantity 1.5 of the product.
QString ligne2Vente(double quantite, const TarifProduit& tarif);

// The two lines as stored.
QString libelleVente(const QString& ligne1, const QString& ligne2);

// Cleans the typed quantity as the display keeps it ("," to ".", no blanks, no "€")
// and returns the quantity it reads as.
double lireQuantite(QString& texteAfficheur);

// The display's total text, "40,99 €ttc".
QString texteTotal(Montant totaldu);
