#pragma once

#include "core/contexteapplication.h"
#include "testfolders.h"

#include <QString>
#include <memory>

// A fresh program folder, settings folder and shop database where a test sells lines,
// invoices them and cancels invoices with the program's own code.
class FacturesEssai {
public:
    FacturesEssai();

    ContexteApplication& contexte() { return *m_contexte; }
    const TestFolders& dossiers() const { return m_dossiers; }

    void client(int numero, const QString& nom, const QString& adresse);
    // The client's e-invoicing fields, in the table the client record keeps them in.
    void facturation(int numero, const QString& siren, const QString& tva,
                     const QString& livraison);
    // A sale line of `prix` euros excluding VAT on the client's ticket of `ticket`,
    // stored as the till stores it (what the client owes, negative).
    void vendre(int client, const QString& ticket, const QString& libelle, double prix,
                double taux);
    // Invoices the client's ticket of `ticket`; returns the invoice's number.
    QString facturer(int client, const QString& ticket);
    // Cancels invoice `numero` and invoices the cancelling lines: the credit note's number.
    QString annuler(int client, const QString& numero);
    // The shop's legal data, complete.
    void boutique();

private:
    TestFolders m_dossiers;
    std::unique_ptr<ContexteApplication> m_contexte;
};
