#pragma once

#include <QString>
#include <QtGlobal>

// Amounts on the account screens are counted in whole cents, so that sums and the "equal
// to the cent" rule are exact; the database keeps them in euros as decimals.
using Centimes = qint64;

// The VAT factor of the account screens and invoices, whatever the products' own rates.
constexpr double facteurTtcCompte = 1.055;

// The cents an amount in euros is shown as: FormatMontant's rounding, half away from zero
// on the amount's 15-digit decimal form (2.675 shows 2,68 and counts 268).
Centimes versCentimes(double euros);

double versEuros(Centimes montant);

// The total including tax of a total excluding tax, rounded to the cent as the invoice
// shows it.
Centimes ttcDe(Centimes totalHt);

// "1 234,50 €"
QString texteCentimes(Centimes montant);
