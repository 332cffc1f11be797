#pragma once

#include "accounts/selectionlettrage.h"

#include <QObject>

class ClientCourant;
class ComptesListes;
class ContexteApplication;
struct ControlesFicheClients;
class QModelIndex;
class QWidget;

// The tab "Paiements" of the main window: "Ajouter Paiement", the ticks of the unmatched
// invoices (`FacturePasPayees`) and payments (`reglements`) with their running sums, the
// difference between them, and "Valider le paiement avec les factures sélectionnées",
// shown exactly when the two sums are equal to the cent. The ticks are read from the
// keys and amounts kept beside the rows, never from their texts.
class ControleurPaiements : public QObject {
    Q_OBJECT

public:
    ControleurPaiements(const ControlesFicheClients& controles, ContexteApplication& contexte,
                        const ClientCourant& client, const ComptesListes& listes, QWidget& fenetre);

    // The lists were rebuilt: nothing is ticked and both sums are at 0; the difference and
    // the button stay as the last tick left them.
    void listesReconstruites();

    const SelectionLettrage& selection() const { return m_selection; }

    void PAYER_ajouterClick();
    void PAYER_validerClick();

Q_SIGNALS:
    void compteModifie();

private:
    void FacturePasPayeesItemCheck(const QModelIndex& ligne);
    void reglementsItemCheck(const QModelIndex& ligne);
    void afficher();

    const ControlesFicheClients& m_controles;
    ContexteApplication& m_contexte;
    const ClientCourant& m_client;
    QWidget& m_fenetre;
    SelectionLettrage m_selection;
};
