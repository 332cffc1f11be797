#pragma once

#include "core/tetejournal.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The journal checked: the chain, this machine's head in it, and the tables against it.
struct RapportJournal {
    bool integre = false;
    QString message;      // "Journal intègre", or the first fault found
    TeteJournal derniere; // the chain's last entry
};

RapportJournal verifierJournal(QSqlDatabase& base, const std::optional<TeteJournal>& tete);

// Checks the journal against the head kept in `fichierTete`; a sound journal's last entry
// becomes the head this machine has seen.
RapportJournal verifierEtRetenir(QSqlDatabase& base, const QString& fichierTete);
