#pragma once

#include "accounts/selectionlettrage.h"

#include <QObject>

class ComptesClients;
class ContexteApplication;
class QListWidgetItem;

// The tab "Paiements" of the main window: "Ajouter Paiement", the ticks of the unmatched
// invoices (`FacturePasPayees`) and payments (`reglements`) with their running sums, the
// difference between them, and "Valider le paiement avec les factures sélectionnées",
// shown exactly when the two sums are equal to the cent. The ticks are read from the
// keys and amounts kept beside the rows, never from their texts.
class PaiementsClient : public QObject {
    Q_OBJECT

public:
    PaiementsClient(ComptesClients& fenetre, ContexteApplication& contexte);

    // The lists were rebuilt: nothing is ticked and both sums are at 0; the difference and
    // the button stay as the last tick left them.
    void listesReconstruites();

    const SelectionLettrage& selection() const { return m_selection; }

    void PAYER_ajouterClick();
    void PAYER_validerClick();

private:
    void FacturePasPayeesItemCheck(QListWidgetItem* ligne);
    void reglementsItemCheck(QListWidgetItem* ligne);
    void afficher();

    ComptesClients& m_fenetre;
    ContexteApplication& m_contexte;
    SelectionLettrage m_selection;
};
