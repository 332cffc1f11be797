#pragma once

// Prints a measured figure beside its target on one line, marked "MANQUÉ" when it misses
// the target (a figure must stay below its target). Returns whether the target is met.
bool annoncerObjectif(const char* mesure, double valeur, double cible, const char* unite);

// Prints a figure given for comparison only.
void annoncerRepere(const char* mesure, double valeur, const char* unite);
