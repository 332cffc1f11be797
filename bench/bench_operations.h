#pragma once

#include "objectifs.h"

#include <QString>

#include <vector>

// Registers the benchmarks of the sale-line write: the bare durable insert (the floor)
// on an empty database and on a copy of `reference`, and AjouterOperation on a copy of
// `reference`, whose size `lignes` goes into their names. Returns their target:
// AjouterOperation within the product press's budget of 1.5 × the bare insert, of which
// it is the database's part.
std::vector<Objectif> enregistrerBancsOperations(const QString& reference, qint64 lignes);
