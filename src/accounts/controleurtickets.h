#pragma once

#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>

class BAR;
class ClientCourant;
class ComptesListes;
class ContexteApplication;
struct ControlesFicheClients;
class QWidget;

// The tab "Tickets en cours": "Ajouter Ventes" and "Modifier " open the till for the
// current client, on a new ticket or on the open ticket selected. The main window stays
// disabled while the till is open; once it closes the account has changed and "Ajouter
// Ventes" is enabled again.
class ControleurTickets : public QObject {
    Q_OBJECT

public:
    ControleurTickets(const ControlesFicheClients& controles, ContexteApplication& contexte,
                      const ClientCourant& client, const ComptesListes& listes, QWidget& fenetre);
    ~ControleurTickets() override;

    // The till window, created at its first use.
    BAR& caisse();

    void AjouterventesClick();
    void modifierticketClick();

Q_SIGNALS:
    void compteModifie();

private:
    void venteSurCaisse(const std::optional<QDateTime>& ticketRepris);
    void caisseFermee();

    const ControlesFicheClients& m_controles;
    ContexteApplication& m_contexte;
    const ClientCourant& m_client;
    const ComptesListes& m_listes;
    QWidget& m_fenetre;
    std::unique_ptr<BAR> m_caisse;
};
