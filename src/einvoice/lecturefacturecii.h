#pragma once

#include "einvoice/facturecii.h"

#include <optional>

class ContexteApplication;

// Invoice or credit note `numero` as its Factur-X file states it, read from the shop
// database and the shop's settings. Nothing for an invoice written before invoices kept
// their totals per rate (it has no Factur-X file), and `raison` then stays empty; nothing
// with `raison` holding one French sentence when the file cannot be made (shop data
// missing, lines that do not add up to the stored totals, a database that cannot be read).
struct FactureCiiLue {
    std::optional<FactureCii> facture;
    QString raison;
};

FactureCiiLue lireFactureCii(const ContexteApplication& contexte, const QString& numero);

// The sentence the user is told when an invoice is written without its Factur-X file,
// `pourquoi` ending it.
QString sansFichier(const QString& pourquoi);
