/*
 * Opens the till for the current client. Both buttons go through `venteSurCaisse`, which disables
 * "Ajouter Ventes" and passes the till the client's number, the name in `clientnom` and any ticket
 * to resume. When the till emits `fermee`, `caisseFermee` signals that the account changed and
 * enables the button again.
 */
#include "accounts/controleurtickets.h"

#include "accounts/clientcourant.h"
#include "accounts/compteslistes.h"
#include "accounts/controlesficheclients.h"
#include "controls/xpcmdbutton.h"
#include "till/bar.h"

#include <QLineEdit>

ControleurTickets::ControleurTickets(const ControlesFicheClients& controles,
                                     ContexteApplication& contexte, const ClientCourant& client,
                                     const ComptesListes& listes, QWidget& fenetre)
    : QObject(&fenetre), m_controles(controles), m_contexte(contexte), m_client(client),
      m_listes(listes), m_fenetre(fenetre) {
    connect(controles.Ajouterventes, &xpcmdbutton::Click, this,
            &ControleurTickets::AjouterventesClick);
    connect(controles.modifierticket, &xpcmdbutton::Click, this,
            &ControleurTickets::modifierticketClick);
}

// Defined here, where `BAR` is a complete type, so the unique_ptr can delete it.
ControleurTickets::~ControleurTickets() = default;

BAR& ControleurTickets::caisse() {
    if (!m_caisse) {
        m_caisse = std::make_unique<BAR>(m_contexte);
        // Connected once, when the till is created, so each closing reaches `caisseFermee` a
        // single time.
        connect(m_caisse.get(), &BAR::fermee, this, &ControleurTickets::caisseFermee);
    }
    return *m_caisse;
}

void ControleurTickets::AjouterventesClick() {
    venteSurCaisse(std::nullopt);
}

void ControleurTickets::modifierticketClick() {
    const std::optional<QDateTime> ticket = m_listes.ticketSelectionne();
    // With no open ticket selected, the click does nothing and the button stays enabled.
    if (ticket)
        venteSurCaisse(ticket);
}

void ControleurTickets::venteSurCaisse(const std::optional<QDateTime>& ticketRepris) {
    m_controles.Ajouterventes->setEnabled(false);
    caisse().ouvrirPour(m_client.numero(), m_controles.clientnom->text(), ticketRepris, &m_fenetre);
}

void ControleurTickets::caisseFermee() {
    Q_EMIT compteModifie();
    m_controles.Ajouterventes->setEnabled(true);
}
