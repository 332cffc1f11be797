#pragma once

#include <QList>
#include <QString>

#include <optional>

class EcrituresBase;
class Hasard;
struct ProduitGenere;

// One sale line of `client` at `date` (as stored): a product drawn from `catalogue`, a
// quantity drawn for it, cut from the animal FR1234567890, written through `ecritures`.
// Returns its amount, minus the price excluding VAT as the till stores it; nothing on
// failure.
std::optional<double> ecrireLigneTiree(EcrituresBase& ecritures,
                                       const QList<ProduitGenere>& catalogue, int client,
                                       const QString& date, Hasard& hasard);
