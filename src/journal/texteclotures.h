#pragma once

#include "journal/lectureclotures.h"

#include <QString>
#include <QStringList>

// How a closing reads in the list: "Jour 2026-12-13", "Mois 2026-12", "Année 2026".
QString titreCloture(const Cloture& cloture);

// The closing in full, one line of text each, as it is shown, printed and written as PDF:
// its period, its counts and amounts, its bases per VAT rate, its totals and grand totals,
// its journal entry, then the line that names the shop's key by `empreinteCle`.
QStringList lignesCloture(const Cloture& cloture, const QString& empreinteCle);

// The fingerprint of the shop's signing key as that line shows it. No key is made here:
// without a key file yet, no archive was signed, and the text says so; a file that cannot
// be read is named as such.
QString texteEmpreinteBoutique();
