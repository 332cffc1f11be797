#pragma once

#include <QString>

// The French company identifiers and the bank account number, as a person types them:
// spaces (and, for the IBAN, letter case) do not count. Each check takes the typed text.

// The text without its spaces, letters in capitals: the form in which a number is kept.
QString sansEspaces(const QString& texte);

// A SIREN: nine digits whose Luhn sum is a multiple of 10.
bool sirenValide(const QString& texte);
// A SIRET: fourteen digits, a valid SIREN then the establishment's five digits, whose Luhn
// sum is a multiple of 10; La Poste's establishments (SIREN 356000000) may instead have
// a sum of digits that is a multiple of 5.
bool siretValide(const QString& texte);
// A French intra-EU VAT number: "FR", a two-digit key, then the SIREN, the key being
// (12 + 3 × (SIREN mod 97)) mod 97.
bool tvaIntracomValide(const QString& texte);
// The French intra-EU VAT number of a valid SIREN.
QString tvaIntracomDuSiren(const QString& siren);
// An IBAN: two letters, two check digits, then up to thirty letters and digits, the whole
// leaving 1 modulo 97 once its first four characters are moved to the end and its letters
// turned into numbers (A = 10 ... Z = 35).
bool ibanValide(const QString& texte);
