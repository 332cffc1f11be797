#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Builds large shop databases for the benchmarks: the same settings always give the
// same file content.

// Raised whenever the generated content changes, so that cached databases are rebuilt.
constexpr int versionGenerateur = 6;
constexpr std::uint32_t graineParDefaut = 20160104;

struct ReglagesGeneration {
    qint64 lignes = 1'000'000; // OPERATIONS rows
    std::uint32_t graine = graineParDefaut;
    int clients = 0; // 0: one client per hundred lines, at least one
};

struct BilanGeneration {
    qint64 clients = 0;
    qint64 produits = 0;
    qint64 tickets = 0;
    qint64 lignes = 0;
    qint64 factures = 0;
    qint64 ticketsFactures = 0;
    qint64 paiements = 0;
    qint64 lettrages = 0; // matched invoices
    qint64 millisecondes = 0;
};

// Writes a new shop database at `chemin`, replacing any file there. The schema is the
// program's own; the rows are written in one transaction without syncing, and the
// file is left in WAL mode, complete and closed. On failure returns nothing, removes
// the partial file and says why in `erreur`.
std::optional<BilanGeneration>
genererBase(const QString& chemin, const ReglagesGeneration& reglages, QString* erreur = nullptr);

// What was built, in a few lines of text.
QString decrireBilan(const BilanGeneration& bilan);
