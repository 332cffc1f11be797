#pragma once

#include "accounts/clientcourant.h"
#include "accounts/clients.h"
#include "accounts/ficheclients.h"
#include "accounts/ordrealphabetique.h"

#include <memory>

class Accueil;
class BAR;
class ComptesListes;
class ControleurFactures;
class ControleurPaiements;
class ControleurTickets;
class ModeleClients;

// The main window with the client accounts' behaviour: the client list and the client
// record ("Fiche Client"); the current client is the one the record showed last. The
// tabs' own behaviour is in their controllers, built and connected here.
class ComptesClients : public ficheclients {
    Q_OBJECT

public:
    explicit ComptesClients(ContexteApplication& contexte, QWidget* parent = nullptr);
    ~ComptesClients() override;

    void RafraichirListeClients(int choixcourant) override;
    void miseajourlisteticket() override;

    // Shows the client of the selected row; also called to show the current client again.
    void ListclientClick();

    // The number of the client the record showed last, 0 when no client has been shown.
    int numeroClientCourant() const { return m_client.numero(); }

    // The till window, created at its first use.
    BAR& caisse();
    // The tab "Paiements".
    ControleurPaiements& paiements() { return *m_paiements; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connecterListclient();
    void connecterFicheClient();
    void connecterControleurs();
    void connecterAccueil();
    void montrerAccueil();
    void premiersProduitsClick();
    void trierClick();
    void AjouterClientClick();
    void ClientModifierClick();
    void clientannulerClick();
    void SupprimerClick();
    void RecreerClientClick();
    void facturationElectroniqueClick();
    void ficheChangee();
    void afficherClient(int numero);

    ModeleClients* m_modeleClients;
    Accueil* m_accueil;
    OrdreAlphabetique m_ordre;
    ClientCourant m_client;
    bool m_reconstruction = false;
    bool m_remplissageFiche = false; // the record being filled with a client, no edit
    int m_ligneAvantClic = -1;       // the row of Listclient current when the mouse was pressed
    std::unique_ptr<ComptesListes> m_listes;
    ControleurTickets* m_tickets;
    ControleurFactures* m_factures;
    ControleurPaiements* m_paiements;
};
