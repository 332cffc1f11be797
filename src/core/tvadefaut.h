#pragma once

#include "core/tva.h"

class ContexteApplication;

// The shop's default VAT rate, at which a product without a rate of its own is sold: the
// setting "tva defaut" of section "system", in percent with a comma or a point ("5,5"),
// 5.5 % when it is absent or is no rate from 0 to 100.
TauxTVA tauxTVADefaut(const ContexteApplication& contexte);
