#pragma once

#include "einvoice/facturecii.h"

class RedactionCii;

// A seller, buyer or delivery place under `balise`: its name, legal registration (the
// SIREN) and establishment (the SIRET), postal address and VAT number, each only when
// given.
void ecrirePartie(RedactionCii& r, const QString& balise, const PartieCii& partie);
