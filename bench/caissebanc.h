#pragma once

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
