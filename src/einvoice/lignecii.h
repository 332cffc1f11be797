#pragma once

#include "einvoice/facturecii.h"

// The UN/ECE code of a unit as the till writes it: "kg" is KGM, "g" GRM, "h" HUR, "l" LTR, a piece
// H87; any other unit, and none, counts as C62 (one).
QString codeUnite(const QString& unite);

// A stored sale line as the document states it. Its name is its first text line; its
// quantity, unit and price are read from its second line ("1,5 kg  x 25,9 €ht (€ht/ kg )
// = 38,85 € ht"); its net amount is its stored amount rounded to the cent, as the
// invoice's totals per rate count it, times `signe` (-1 on an invoice, whose sale lines
// are stored as what the client owes, 1 on a credit note). A second line that cannot be
// read gives one unit at the line's amount.
LigneCii ligneCii(const QString& libelle, double prix, TauxTVA taux, int signe);
