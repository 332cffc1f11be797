#pragma once

#include "clients.h"
#include "ficheclients.h"

#include <QDateTime>
#include <memory>
#include <optional>

class BAR;
class ComptesListes;
class ModeleClients;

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

private:
    void connecterFicheClient();
    void trierClick();
    void AjouterClientClick();
    void ClientModifierClick();
    void clientannulerClick();
    void SupprimerClick();
    void RecreerClientClick();
    void ficheChangee();
    void afficherClient(int numero);
    void signaler(const QString& texte);
    std::optional<QDateTime> ticketSelectionne() const;
    void venteSurCaisse(const std::optional<QDateTime>& ticketRepris);

    ModeleClients* m_modeleClients;
    OrdreAlphabetique m_ordre;
    bool m_reconstruction = false;
    std::unique_ptr<ComptesListes> m_listes;
    std::unique_ptr<BAR> m_caisse;
};
