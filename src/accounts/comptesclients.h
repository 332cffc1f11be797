#pragma once

#include "ficheclients.h"

class QListWidget;

// The main window with the client accounts' behaviour: the client list and the client
// record ("Fiche Client"); the current client is the one whose number the record shows.
class ComptesClients : public ficheclients {
    Q_OBJECT

public:
    explicit ComptesClients(ContexteApplication& contexte, QWidget* parent = nullptr);

    void RafraichirListeClients(int choixcourant) override;

    // Shows the client of the selected row; also called to show the current client again.
    void ListclientClick();

    // The number shown in the record, 0 when no client has been shown.
    int numeroClientCourant() const;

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

    QListWidget* m_listclient;
};
