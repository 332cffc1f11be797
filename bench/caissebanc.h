#pragma once

#include "controls/ticketdecaisse.h"
#include "core/contexteapplication.h"
#include "till/bar.h"

#include <QSqlQuery>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

// What the till benchmarks share.

// The client they ring up for.
constexpr int clientCaisse = 42;

// The till built on the database `chemin`, opened into `contexte`; empty when the database
// cannot be opened, with the reason given to the benchmark.
std::unique_ptr<BAR> caissePrete(benchmark::State& etat, ContexteApplication& contexte,
                                 const QString& chemin);

// The till opened for the client, as "Ajouter Ventes" opens it, and shown: the one place
// the benchmarks open it, for a new ticket too.
void ouvrirCaisse(BAR& caisse);

// While the hand moves to the next product, the tape's follow timer (every 100 ms) brings
// the new lines into view, which paints them, and the event loop then does what that
// painting left for later: the tape packs its old tiles. This loop never pauses, so no
// timer would fire: the tape is ticked by hand and the loop given two turns.
void pauseEntrePressions(TicketDeCaisse& ruban);

// Registers a till benchmark as they all run: timed by hand, in milliseconds, five
// repetitions of which only the aggregates are reported.
void enregistrerBancCaisse(const std::string& nom,
                           const std::function<void(benchmark::State&)>& banc);

// The floor a product press is measured against: the row a press stores, written through
// one prepared statement and nothing else, durable when `inserer` returns true.
class InsertionNue {
public:
    explicit InsertionNue(const ContexteApplication& contexte);
    bool inserer();
    QString erreur() const;

private:
    const ContexteApplication& m_contexte;
    QSqlQuery m_requete;
};
