#pragma once

#include <string>

// Appends the shortest decimal text that reads back to `valeur`, written as Qt writes a
// double in its 'g' format at the shortest precision (the form the journal's entries have
// always held): plain digits, or a mantissa with an exponent of at least two digits
// ("1e+05", "1.5e-07") when that is strictly shorter; zero, negative or not, is "0".
void ajouterReelLePlusCourt(std::string& sortie, double valeur);
