#pragma once

#include "accounts/clients.h"
#include "accounts/ficheclients.h"

#include <QDateTime>
#include <memory>
#include <optional>

class BAR;
class ComptesListes;
class ModeleClients;
class PaiementsClient;

// The main window with the client accounts' behaviour: the client list and the client
// record ("Fiche Client"); the current client is the one whose number the record shows.
class ComptesClients : public ficheclients {
    Q_OBJECT

public:
    explicit ComptesClients(ContexteApplication& contexte, QWidget* parent = nullptr);
    ~ComptesClients() override;

    void RafraichirListeClients(int choixcourant) override;
    void miseajourlisteticket() override;

    // Shows the client of the selected row; also called to show the current client again.
    void ListclientClick();

    // The number shown in the record, 0 when no client has been shown.
    int numeroClientCourant() const;

    // "Ajouter Ventes" and "Modifier ": the till for the current client, on a new ticket
    // or on the open ticket selected; returns once the till is closed and the lists rebuilt.
    void AjouterventesClick();
    void modifierticketClick();

    // The till window, created at its first use.
    BAR& caisse();

    // "FACTURER": the tickets in `Afacturer` become one invoice, opened in the print
    // preview, and the client is shown again. A failure is shown and nothing is written.
    void FacturationClick();
    // "Annuler la facture": the reversing ticket of the invoice selected in
    // `factureenattente`, listed among the open tickets.
    void annulerfactureClick();
    // "Réimprimer Facture" and "Réimprimer la Facture": the selected invoice of their list
    // in the print preview; nothing happens with no row selected.
    void reimprimerClick();
    void reimprimerfacturepayeeClick();

    // The tab "Paiements".
    PaiementsClient& paiements() { return *m_paiements; }

    // A message box with one OK button.
    void signaler(const QString& texte);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connecterListclient();
    void connecterFicheClient();
    void connecterFactures();
    void trierClick();
    void AjouterClientClick();
    void ClientModifierClick();
    void clientannulerClick();
    void SupprimerClick();
    void RecreerClientClick();
    void ficheChangee();
    void afficherClient(int numero);
    std::optional<QDateTime> ticketSelectionne() const;
    void venteSurCaisse(const std::optional<QDateTime>& ticketRepris);

    ModeleClients* m_modeleClients;
    OrdreAlphabetique m_ordre;
    bool m_reconstruction = false;
    int m_ligneAvantClic = -1; // the row of Listclient current when the mouse was pressed
    std::unique_ptr<ComptesListes> m_listes;
    std::unique_ptr<BAR> m_caisse;
    PaiementsClient* m_paiements;
};
