#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The category of the operation an invoice records, which an invoice to a company states:
// goods, services (a caterer's service), or both.
enum class CategorieOperation { biens, services, mixte };

// From the first text lines of the invoice's sale lines: a line is a service when it
// starts with the name of a product of one of `famillesServices` (lower case) followed by
// a blank or nothing; every other line is goods.
CategorieOperation categorieOperation(const QSqlDatabase& base, const QStringList& nomsLignes,
                                      const QStringList& famillesServices);

// The category as the printed invoice states it.
QString texteCategorie(CategorieOperation categorie);
