#pragma once

#include "core/donneesboutique.h"
#include "core/totauxtva.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// What a printed receipt shows.
struct TicketAImprimer {
    DonneesBoutique boutique;
    QDateTime date;
    // The ticket's lines as stored: each the till's two line texts joined by CR LF.
    QStringList lignes;
    TotauxTVA totaux;
};

// The receipt as the printer's commands (ESC/POS), `colonnes` characters a line: the
// printer reset and set to code page 858, the shop's name (bold) and address centred, the
// date and time, one block per line of the ticket, the base and VAT of each rate, the
// total including VAT in bold, then the paper fed and cut.
QByteArray composerTicket(const TicketAImprimer& ticket, int colonnes);

// The pulse that opens the cash drawer wired to the printer: pin 2, 50 ms on, 500 ms off.
QByteArray ouvertureTiroir();
