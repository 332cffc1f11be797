#pragma once

#include "core/contexteapplication.h"

#include <QList>
#include <QString>
#include <random>

// A till driven by a test helper through the program's own writes: lines rung up by
// AjouterOperation, the cancel key, "FACTURER", "Ajouter Paiement" and the matching. Each
// call reports what it kept once the write has returned (rapports.h).
class CaisseEssai {
public:
    CaisseEssai(ContexteApplication& contexte, unsigned graine);

    // A new ticket of `client` dated `date`.
    void ouvrirTicket(int client, const QDateTime& date);
    // One product press: a random weight of a random product.
    void sonner();
    // The cancel key: the last line kept on this ticket is taken off.
    void annulerFrappe();
    // "FACTURER" on the open tickets `tickets` of `client`; the invoice number, or empty.
    QString facturer(int client, const QList<QDateTime>& tickets);
    // "FACTURER" on every open ticket of `client`, as listed now.
    QString facturerTout(int client);
    // Records payments whose sum pays invoice `facture`, typed with its number, and
    // matches them with it; `parts` payments.
    void payerEtLettrer(int client, const QString& facture, int parts);
    // Pays and matches one unmatched invoice of `client`, if there is one.
    void reglerUneFacture(int client);

    int client() const { return m_client; }
    std::mt19937& hasard() { return m_hasard; }

private:
    ContexteApplication& m_contexte;
    std::mt19937 m_hasard;
    int m_client = 1;
    QList<qint64> m_lignes; // this ticket's kept lines, newest last
};
