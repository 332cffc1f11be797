// The invoices of the current client: "FACTURER" on the tickets chosen, "Annuler la
// facture", and the two reprints, each opening the invoice in the print preview.
#include "accounts/comptesclients.h"

#include "accounts/annulationfacture.h"
#include "accounts/compteslistes.h"
#include "accounts/facturertickets.h"
#include "controls/xpcmdbutton.h"
#include "printing/apercufacture.h"

#include <QListWidget>

void ComptesClients::connecterFactures() {
    const ControlesFicheClients& c = controles();
    connect(c.Facturation, &xpcmdbutton::Click, this, &ComptesClients::FacturationClick);
    connect(c.annulerfacture, &xpcmdbutton::Click, this, &ComptesClients::annulerfactureClick);
    connect(c.reimprimer, &xpcmdbutton::Click, this, &ComptesClients::reimprimerClick);
    connect(c.reimprimerfacturepayee, &xpcmdbutton::Click, this,
            &ComptesClients::reimprimerfacturepayeeClick);
}

// An invoice that could not be written leaves the tickets chosen where they are, for the
// user to try again; nothing was written and no number was used up.
void ComptesClients::FacturationClick() {
    const int client = numeroClientCourant();
    const Resultat<FactureEcrite> facture =
        facturerTickets(contexte().BaseDonnees, client, m_listes->ticketsAFacturer());
    if (!facture.reussi()) {
        signaler(facture.erreur);
        return;
    }
    controles().Afacturer->clear();
    ouvrirApercuFacture(contexte(), *this, facture.valeur.numero, client);
    ListclientClick();
}

void ComptesClients::annulerfactureClick() {
    const QString numero = ComptesListes::cleSelectionnee(*controles().factureenattente).toString();
    const Resultat<int> annulation = annulerFacture(contexte().BaseDonnees, numero);
    if (!annulation.reussi())
        signaler(annulation.erreur);
    miseajourlisteticket();
}

void ComptesClients::reimprimerClick() {
    reimprimerFacture(contexte(), *this, *controles().factureenattente, numeroClientCourant(),
                      ComptesListes::roleCle);
}

void ComptesClients::reimprimerfacturepayeeClick() {
    reimprimerFacture(contexte(), *this, *controles().facturespayees, numeroClientCourant(),
                      ComptesListes::roleCle);
}
