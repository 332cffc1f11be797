#pragma once

#include <QSet>
#include <QString>

#include <optional>

// The animal code of a sale line. The till writes the line's first text line as the
// product's name, a blank, then the code typed (nothing when none was typed, the line then
// ending in that blank); a credit note's line puts "ANNULATION " in front. The code is
// also stored apart, in OPERATIONS.codebete, on lines written since that column exists.

// The first text line of a stored line's text.
QString premiereLigne(const QString& libelle);

// Whether the first line carries something after the product's name: a line sold without
// a code ends in a blank.
bool porteUnCode(const QString& ligne1);

// A product's name as the till writes it on one line.
QString nomSurUneLigne(const QString& nom);

// The code of a stored line's text, taken apart against the catalogue's names (on one
// line): found when exactly one name starts the first line followed by a blank, and
// something follows it. Nothing when no name or several names fit (a product renamed
// since, or names that start one another), or when the line has no code.
std::optional<QString> codeDuLibelle(const QString& libelle, const QSet<QString>& noms);
