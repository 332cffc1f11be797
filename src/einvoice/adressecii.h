#pragma once

#include "einvoice/facturecii.h"

// An address as the shop types it, one part a line ("12 rue des Halles", "75001 Paris"):
// a last line that begins with a five-digit postcode gives the postcode and the city,
// the lines above it the street lines. Blank lines are left out.
void lireAdresse(const QString& texte, PartieCii& partie);

// Whether two typed addresses name the same place: the same lines, case and blanks
// around them aside.
bool memeAdresse(const QString& a, const QString& b);
