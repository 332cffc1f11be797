#pragma once

#include "accounts/comptequeries.h"
#include "accounts/modelelignes.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <optional>

class ContexteApplication;
struct ControlesFicheClients;
class QAbstractItemView;
class QListView;

using ModeleTickets = ModeleLignesDe<TicketClient>;
using ModeleFactures = ModeleLignesDe<FactureClient>;
using ModelePaiements = ModeleLignesDe<PaiementClient>;

// The lists of a client's account on the main window: open tickets, invoices, payments
// and the payment tab's totals, the ticket view, and the moves of open tickets between
// `listetickets` and the tickets chosen for the next invoice (`Afacturer`).
//
// Each list shows a model over the rows its query returned. Every row keeps beside its text
// what a handler needs: the ticket's date-time as stored ("2005-03-15 10:23:45"), the invoice
// number or the payment id under `roleCle`, the amount in cents under `roleCentimes`.
// Handlers read these, never the row texts.
class ComptesListes : public QObject {
    Q_OBJECT

public:
    static constexpr int roleCle = ModeleLignes::roleCle;
    static constexpr int roleCentimes = ModeleLignes::roleCentimes;

    ComptesListes(const ControlesFicheClients& controles, ContexteApplication& contexte);

    // Rebuilds every list and total of the client's account. Each list comes from its own
    // query, so a failing one leaves only its list empty. Tickets chosen for invoicing go
    // back to `listetickets`; the payment tab's ticks and selection sums start again.
    void miseajourlisteticket(int numeroClient);

    // "Afficher >": the selected open ticket on the tape, with its totals.
    void AfficherTicketClick();

    void FactureAjouterClick();
    void FactureEnleverClick();
    void FactureToutAjouterClick();
    void FactureToutEnelverClick();

    // The date-time of the open ticket selected in `listetickets`.
    std::optional<QDateTime> ticketSelectionne() const;
    // The stored date-times of the tickets chosen for the next invoice, in the list's order.
    QStringList ticketsAFacturer() const;
    // Empties `Afacturer` once its tickets are invoiced.
    void viderAFacturer();
    // The key kept beside the row selected in `liste`: empty when no row is selected.
    static QVariant cleSelectionnee(const QAbstractItemView& liste);

    // The lists the user ticks on the payment tab.
    const ModeleFactures& facturesPasPayees() const { return *m_facturesPasPayees; }
    const ModelePaiements& reglements() const { return *m_reglements; }

    // The texts on the tape `Ticketcaisse` since the last rebuild.
    const QStringList& texteTicketAffiche() const { return m_texteTicket; }

private:
    void remplirTickets();
    void remplirFactures();
    void remplirPaiements();
    void remplirTypesDePaiement();
    void reinitialiserSaisiePaiement();
    void deplacerSelection(QListView& vueSource, ModeleTickets& source, ModeleTickets& destination);

    const ControlesFicheClients& m_controles;
    ContexteApplication& m_contexte;
    int m_numeroClient = 0;
    QStringList m_texteTicket;
    ModeleTickets* m_tickets;
    ModeleTickets* m_aFacturer;
    ModeleFactures* m_toutesFactures;
    ModeleFactures* m_facturesPayees;
    ModeleFactures* m_facturesPasPayees;
    ModelePaiements* m_reglements;
};
