#pragma once

#include "core/contexteapplication.h"
#include "testfolders.h"

#include <QString>
#include <QVariant>
#include <memory>

// A fresh program folder, settings folder and shop database holding the invoices a test
// writes into it.
class BaseFactures {
public:
    BaseFactures();

    ContexteApplication& contexte() { return *m_contexte; }
    const TestFolders& dossiers() const { return m_dossiers; }

    void client(int numero, const QString& nom, const QString& adresse);
    void ligne(int client, const QString& date, const QString& libelle, const QString& facture);
    void facture(const QString& numero, int client, const QString& date, double totalHt,
                 double totalTtc, const QVariant& lettrage = QVariant());
    void paiement(int client, double montant, const QString& type, const QString& date,
                  const QVariant& lettrage = QVariant());

    // Invoice `numero` of client `client` with `lignes` sale lines, `parTicket` to a ticket,
    // tickets a day apart from 15/03/2005.
    void factureDeLignes(const QString& numero, int client, int lignes, int parTicket = 1000);

private:
    void executer(const QString& sql, const QVariantList& valeurs);

    TestFolders m_dossiers;
    std::unique_ptr<ContexteApplication> m_contexte;
};

// "Entrecôte FR123" over "1,5kg x 25,90(€ht/kg) = 38,85 € ht", as the till writes a sale.
QString ligneDeVente(const QString& produit = QStringLiteral("Entrecôte FR123"));
