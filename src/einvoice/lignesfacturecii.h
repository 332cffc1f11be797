#pragma once

#include "einvoice/facturecii.h"

#include <QSqlDatabase>

// The sale lines of invoice `numero`, in the order the page prints them, as the
// document states them (see ligneCii for `signe`). Nothing when they cannot be read.
std::optional<QList<LigneCii>> lireLignesCii(const QSqlDatabase& base, const QString& numero,
                                             int signe);

// Goods, services or both: a line is a service when its name begins with the name of a
// product of one of `famillesServices` (lower case); every other line is goods.
CategorieOperation categorieOperation(const QSqlDatabase& base, const QList<LigneCii>& lignes,
                                      const QStringList& famillesServices);

// The invoice a credit note cancels: the one whose cancelling lines the journal recorded
// with the credit note's first line. Empty when the journal does not tell.
QString factureAnnulee(const QSqlDatabase& base, const QString& avoir);
