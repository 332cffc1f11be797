#pragma once

#include "core/tva.h"
#include "devices/etiquette.h"

#include <optional>

// The quantity a label rings up, the line then being computed as every line is: its
// amount excluding VAT, unit price times quantity rounded half up to the cent, plus its
// VAT rounded the same way.
//
// A weight label gives its weight in kilogrammes. A price label gives the quantity whose
// line comes to the label's price including VAT, as a price-computing scale printed it
// from the unit price including VAT. Some prices cannot be reached that way: an amount
// excluding VAT one cent higher can add two cents of VAT-inclusive price (at 5.5 %, 9
// cents excluding VAT come to 9 cents, 10 to 11). Such a label rings up the next amount
// below, one cent under the label, so that the customer never pays more than it reads.
// Nothing for a label of zero or a product without a price.
std::optional<double> quantiteEtiquette(const Etiquette& etiquette, double prixHt, TauxTVA taux);

// The amount excluding VAT, in cents, whose line comes to `centimesTtc` including VAT,
// or to the nearest amount below it.
qint64 centimesHtPourTtc(qint64 centimesTtc, TauxTVA taux);
