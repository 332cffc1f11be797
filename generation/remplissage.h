#pragma once

#include "generation/catalogue.h"
#include "generation/chronologie.h"
#include "generation/facturation.h"
#include "generation/generateurbase.h"
#include "generation/hasard.h"

#include <QHash>
#include <QList>

class EcrituresBase;

// Fills an empty shop database: catalogue, clients, then tickets in time order, each
// handed to the invoicing as soon as it is written.
class Remplissage {
public:
    Remplissage(EcrituresBase& ecritures, const ReglagesGeneration& reglages);

    bool remplir(BilanGeneration& bilan);

private:
    bool ecrireCatalogue();
    bool ecrireClients();
    bool ecrireTicket(int nombreLignes, BilanGeneration& bilan);
    int choisirClient();
    const QString& codeBete(const ProduitGenere& produit);

    EcrituresBase& m_ecritures;
    Hasard m_hasard;
    qint64 m_lignes;
    int m_clients;
    Chronologie m_chronologie;
    Facturation m_facturation;
    QList<ProduitGenere> m_catalogue;
    QHash<QString, QString> m_codesBete; // family -> code of the animal being cut
};
