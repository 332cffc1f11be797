#pragma once

#include <QString>

// The arithmetic and texts of a sale line. A product press writes two lines on the tape
// and stores them, joined by CR LF, as the line's text; other screens take that text
// apart at its separators, so every blank counts.

// The VAT factor every reloaded line counts at, whatever its product's rate.
constexpr double facteurTvaFixe = 1.055;

// "Entrecôte FR123": the button caption on one line, a blank, the animal code.
QString ligne1Vente(const QString& caption, const QString& codeBete);

// "1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht" for quantity 1.5 and the product tag.
QString ligne2Vente(double quantite, const QString& etiquette);

// The two lines as stored.
QString libelleVente(const QString& ligne1, const QString& ligne2);

// Unit price and VAT rate read from a product tag (0 when a field is empty).
double prixEtiquette(const QString& etiquette);
double tauxEtiquette(const QString& etiquette);

// Cleans the typed quantity as the display keeps it ("," to ".", no blanks, no "€")
// and returns the quantity it reads as.
double lireQuantite(QString& texteAfficheur);

// The display's total text, "40,99 €ttc".
QString texteTotal(double totaldu);
