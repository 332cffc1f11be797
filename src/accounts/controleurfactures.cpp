/*
 * Carries out the invoice buttons of the client's account. The constructor connects four buttons
 * to their handlers. Each handler calls a shared invoice function with the context's database and
 * the current client's number. Invoicing reads the chosen tickets from `ComptesListes` and clears
 * them only after a success. Cancelling an invoice and writing one each emit a signal so the owner
 * brings the lists up to date.
 */
#include "accounts/controleurfactures.h"

#include "accounts/annulationfacture.h"
#include "accounts/avertissement.h"
#include "accounts/clientcourant.h"
#include "accounts/compteslistes.h"
#include "accounts/controlesficheclients.h"
#include "accounts/facturertickets.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "printing/apercufacture.h"

#include <QListView>

ControleurFactures::ControleurFactures(const ControlesFicheClients& controles,
                                       ContexteApplication& contexte, const ClientCourant& client,
                                       ComptesListes& listes, QWidget& fenetre)
    : QObject(&fenetre), m_controles(controles), m_contexte(contexte), m_client(client),
      m_listes(listes), m_fenetre(fenetre) {
    connect(controles.Facturation, &xpcmdbutton::Click, this,
            &ControleurFactures::FacturationClick);
    connect(controles.annulerfacture, &xpcmdbutton::Click, this,
            &ControleurFactures::annulerfactureClick);
    connect(controles.reimprimer, &xpcmdbutton::Click, this, &ControleurFactures::reimprimerClick);
    connect(controles.reimprimerfacturepayee, &xpcmdbutton::Click, this,
            &ControleurFactures::reimprimerfacturepayeeClick);
}

// An invoice that could not be written leaves the tickets chosen where they are, for the
// user to try again; nothing was written and no number was used up.
void ControleurFactures::FacturationClick() {
    const int client = m_client.numero();
    const Resultat<FactureEcrite> facture =
        facturerTickets(m_contexte.BaseDonnees, client, m_listes.ticketsAFacturer());
    if (!facture.reussi()) {
        avertir(m_fenetre, facture.erreur);
        return;
    }
    // This is reached only after a success, so `Afacturer` is emptied just when its tickets are in
    // an invoice.
    m_listes.viderAFacturer();
    ouvrirApercuFacture(m_contexte, m_fenetre, facture.valeur.numero, client);
    Q_EMIT factureEcrite();
}

void ControleurFactures::annulerfactureClick() {
    // With no row selected the key is empty, and `annulerFacture` receives an empty string.
    const QString numero = ComptesListes::cleSelectionnee(*m_controles.factureenattente).toString();
    const Resultat<int> annulation = annulerFacture(m_contexte.BaseDonnees, numero);
    if (!annulation.reussi())
        avertir(m_fenetre, annulation.erreur);
    // Emitted after a failure as well as after a success, so the lists are rebuilt either way.
    Q_EMIT compteModifie();
}

void ControleurFactures::reimprimerClick() {
    // Both reprints share `reimprimerFacture`. They differ only in the list whose selected row's
    // `roleCle` key names the invoice.
    reimprimerFacture(m_contexte, m_fenetre, *m_controles.factureenattente, m_client.numero(),
                      ComptesListes::roleCle);
}

void ControleurFactures::reimprimerfacturepayeeClick() {
    reimprimerFacture(m_contexte, m_fenetre, *m_controles.facturespayees, m_client.numero(),
                      ComptesListes::roleCle);
}
