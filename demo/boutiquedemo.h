#pragma once

#include "anneedemo.h"
#include "core/programlocation.h"
#include "core/resultat.h"

#include <QDate>
#include <QString>

#include <cstdint>

struct ReglagesDemo {
    QDate dernierJour; // the last day of the year of sales
    std::uint32_t graine = 20240105;
    int clients = 200;
};

struct BilanDemo {
    qint64 familles = 0;
    qint64 produits = 0;
    qint64 clients = 0;
    BilanAnnee annee;
};

// Writes the demo shop for the copy of the program that `programme` names: its default
// database, holding the catalogue, the clients (numbers from 1) and the year of sales
// that ends on `reglages.dernierJour`; and, in the settings file of the folder
// `dossierParametres`, the animal code being cut in each traced family. The same
// settings give the same shop.
//
// A database already there is never replaced: that is a failure, and nothing is written.
// On any other failure the partial database is removed.
Resultat<BilanDemo> genererBoutiqueDemo(const ProgramLocation& programme,
                                        const QString& dossierParametres,
                                        const ReglagesDemo& reglages);

// What was built, in a few lines of French.
QString decrireBilanDemo(const BilanDemo& bilan);
