#pragma once

#include "core/resultat.h"

#include <QSqlDatabase>

// The schema upgrade that gives the animal code its own column: every stored line whose
// code its text gives unambiguously against the catalogue's names (see core/codebete.h)
// gets it in OPERATIONS.codebete, the others keep it null. The rows filled are sealed in
// one journal entry, "remplissage", so that the journal still accounts for every row.
// One pass over the lines and one prepared update: called in the upgrade's transaction.
Resultat<void> remplirCodesBetes(QSqlDatabase& base);
