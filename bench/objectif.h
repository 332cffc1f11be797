#pragma once

#include <optional>

// Prints a measured figure beside its target on one line, marked "MANQUÉ" when it misses
// the target (a figure must stay below its target), and notes it for the performance
// document with `plancher`, the bare operation's time in milliseconds it is compared
// with, if any. Returns whether the target is met.
bool annoncerObjectif(const char* mesure, double valeur, double cible, const char* unite,
                      std::optional<double> plancher = std::nullopt);

// Prints a figure given for comparison only.
void annoncerRepere(const char* mesure, double valeur, const char* unite);
