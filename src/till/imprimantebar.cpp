// The receipt printer and the cash drawer on the till: a receipt is printed only when the
// customer asks for one, from the "Ticket" key; the drawer opens from its key and, when
// the settings say so, as a ticket with lines is closed. Nothing waits on the printer: a
// failure is told in the price bubble and the sale goes on.
#include "till/bar.h"

#include "controls/placementtwips.h"
#include "controls/xpcmdbutton.h"
#include "core/donneesboutique.h"
#include "devices/envoiimprimante.h"
#include "devices/ticketescpos.h"
#include "till/ticket.h"

#include <QFrame>

void BAR::creerTouchesImprimante() {
    const auto touche = [this](const char* nom, const char* caption, int haut) {
        auto* bouton = new xpcmdbutton(QLatin1String(nom), m_fond);
        bouton->setCaption(QLatin1String(caption));
        placerEnTwips(bouton, 7800, haut, 1095, 495);
        bouton->hide();
        return bouton;
    };
    m_imprimerticket = touche("imprimerticket", "Ticket", 5880);
    m_tiroir = touche("tiroir", "Tiroir", 6480);
    connect(m_imprimerticket, &xpcmdbutton::Click, this, &BAR::imprimerticketClick);
    connect(m_tiroir, &xpcmdbutton::Click, this, &BAR::tiroirClick);
}

void BAR::preparerImprimante() {
    m_imprimante = lireReglagesImprimante(m_contexte.FichierParametres, m_contexte.programme());
    const bool presente = !m_imprimante.adresse.isEmpty();
    m_imprimerticket->setVisible(presente);
    m_tiroir->setVisible(presente);
}

// The ticket as stored, with the totals the display shows.
void BAR::imprimerticketClick() {
    const auto lignes =
        lignesDuTicket(m_contexte.BaseDonnees, m_numeroClient, m_contexte.DateTicket);
    if (!lignes || lignes->isEmpty()) {
        signalerDansBulle(QStringLiteral("Le ticket est vide : rien à imprimer."));
        return;
    }
    TicketAImprimer ticket{
        lireDonneesBoutique(m_contexte.FichierParametres, m_contexte.programme()),
        m_contexte.DateTicket,
        {},
        m_totaux};
    for (const LigneTicket& ligne : *lignes)
        ticket.lignes.append(ligne.libelle);
    envoyerImprimante(composerTicket(ticket, m_imprimante.colonnes));
}

void BAR::tiroirClick() {
    envoyerImprimante(ouvertureTiroir());
}

void BAR::tiroirEnFinDeTicket() {
    if (m_imprimante.tiroir && !m_imprimante.adresse.isEmpty() &&
        !m_contexte.LignesAjoutees.isEmpty())
        envoyerImprimante(ouvertureTiroir());
}

// A failure is told while the till is shown; once it is closed there is nobody to tell.
void BAR::envoyerImprimante(const QByteArray& octets) {
    auto* envoi = EnvoiImprimante::envoyer(m_imprimante.adresse, octets, this);
    connect(envoi, &EnvoiImprimante::termine, this, [this](const QString& erreur) {
        if (!erreur.isEmpty() && isVisible())
            signalerDansBulle(erreur);
    });
}
