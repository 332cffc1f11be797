// Ringing up sales for the current client: the till is opened over the main window,
// which stays disabled until the till closes, then the account lists are rebuilt.
#include "accounts/comptesclients.h"

#include "controls/xpcmdbutton.h"
#include "till/bar.h"

#include <QCoreApplication>
#include <QLineEdit>

BAR& ComptesClients::caisse() {
    if (!m_caisse)
        m_caisse = std::make_unique<BAR>(contexte());
    return *m_caisse;
}

void ComptesClients::AjouterventesClick() {
    venteSurCaisse(std::nullopt);
}

void ComptesClients::modifierticketClick() {
    const std::optional<QDateTime> ticket = ticketSelectionne();
    if (ticket)
        venteSurCaisse(ticket);
}

void ComptesClients::venteSurCaisse(const std::optional<QDateTime>& ticketRepris) {
    xpcmdbutton* ajouterventes = controles().Ajouterventes;
    contexte().LignesAjoutees.clear();
    ajouterventes->setEnabled(false);
    BAR& bar = caisse();
    bar.OuvrirCaisse();
    QCoreApplication::processEvents();
    bar.definirClient(numeroClientCourant(), controles().clientnom->text());
    bar.show();
    if (ticketRepris)
        contexte().DateTicket = *ticketRepris;
    bar.DefinirFenetreAppelante(this);
    if (ticketRepris)
        bar.rafraichir_ticket();
    while (!isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    miseajourlisteticket();
    ajouterventes->setEnabled(true);
}
