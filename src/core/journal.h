#pragma once

#include "core/resultat.h"
#include "core/textecanonique.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>

// The journal: every change the program makes to OPERATIONS, FACTURES, FACTURES_TVA and
// PAIEMENTS, and every closing, is an entry of the table JOURNAL, written in the same
// transaction as the change. Entries are numbered 1, 2, 3... without a gap; each one's
// hash is a SHA-256 over the previous entry's hash and its own contents, so an entry
// changed, removed or inserted afterwards breaks the chain.
enum class Evenement {
    vente,       // a sale line rung up: the row written
    annulation,  // a sale line cancelled at the till: the row removed
    facture,     // an invoice: its row, its rows per rate, and its lines' stamp
    avoir,       // the lines cancelling an invoice: the rows written
    duplicata,   // an invoice printed again, with the duplicate's number
    paiement,    // a payment: the row written
    lettrage,    // invoices and payments matched: their matching number
    cloture,     // a day, month or year closed: its totals
    ouverture,   // the journal begun: the tables as they stood, sealed
    remplissage, // a column added by a schema upgrade, filled in stored rows: their seal
};

QString nomEvenement(Evenement evenement);
std::optional<Evenement> evenementNomme(QAnyStringView nom);

struct EntreeJournal {
    qint64 sequence = 0;
    QString moment; // local time with its offset, to the second (2026-12-13T10:04:05+01:00)
    QString evenement;
    QString table; // the table the entry changes, or the closing's kind
    QString cle;   // the row's key, or the closing's period
    QString donnees;
    QString precedent; // the previous entry's hash; 64 zeros for the first entry
    QString empreinte;
};

// An entry's texts as the UTF-8 bytes the table holds.
struct EntreeOctets {
    qint64 sequence = 0;
    QByteArrayView moment, evenement, table, cle, donnees, precedent;
};

// The hash of an entry: SHA-256 of its previous hash, sequence number, kind, moment,
// table, key and data, each followed by a line feed but the last, in UTF-8.
QString empreinteEntree(const EntreeJournal& entree);
std::array<char, 64> empreinteEntree(const EntreeOctets& entree);
QString empreinteInitiale();
QString momentJournal(const QDateTime& moment);

// Writes the next entry of the chain. Called inside the write transaction of the change
// it records, so that both are kept or neither.
Resultat<EntreeJournal> journaliser(QSqlDatabase& base, Evenement evenement, const QString& table,
                                    const QString& cle, const QString& donnees,
                                    const QDateTime& moment = QDateTime::currentDateTime());

// The message of a change refused because its journal entry could not be written.
QString echecJournal(const QString& raison);
