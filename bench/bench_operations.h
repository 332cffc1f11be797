#pragma once

#include <QString>

// Registers the benchmarks of the sale-line write: the bare durable insert (the floor)
// on an empty database and on a copy of `reference`, and AjouterOperation on a copy of
// `reference`, whose size `lignes` goes into their names.
void enregistrerBancsOperations(const QString& reference, qint64 lignes);
