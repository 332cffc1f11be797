#pragma once

#include <QObject>

class ClientCourant;
class ComptesListes;
class ContexteApplication;
struct ControlesFicheClients;
class QWidget;

// The invoices of the current client: "FACTURER" on the tickets chosen in `Afacturer`,
// "Annuler la facture", and the two reprints, each opening the invoice in the print
// preview over the main window.
class ControleurFactures : public QObject {
    Q_OBJECT

public:
    ControleurFactures(const ControlesFicheClients& controles, ContexteApplication& contexte,
                       const ClientCourant& client, ComptesListes& listes, QWidget& fenetre);

    // "FACTURER": the tickets in `Afacturer` become one invoice, opened in the print
    // preview. A failure is shown and nothing is written.
    void FacturationClick();
    // "Annuler la facture": the reversing ticket of the invoice selected in
    // `factureenattente`, listed among the open tickets.
    void annulerfactureClick();
    // "Réimprimer Facture" and "Réimprimer la Facture": the selected invoice of their list
    // in the print preview; nothing happens with no row selected.
    void reimprimerClick();
    void reimprimerfacturepayeeClick();

Q_SIGNALS:
    // The account's lists are out of date.
    void compteModifie();
    // An invoice was written: the client is to be shown again, as a click on its row does.
    void factureEcrite();

private:
    const ControlesFicheClients& m_controles;
    ContexteApplication& m_contexte;
    const ClientCourant& m_client;
    ComptesListes& m_listes;
    QWidget& m_fenetre;
};
