/*
 * Turns generated tickets into invoices, payments and matchings. ticketEcrit collects a client's
 * chosen tickets in m_enAttente until the drawn count is reached. facturer then stamps their
 * lines, writes the invoice, and settles it through payer or encaisser. m_bilan counts invoices,
 * invoiced tickets, matchings and payments along the way.
 */
#include "generation/facturation.h"

#include "accounts/facturertickets.h"
#include "core/montant.h"
#include "core/shopdatabase.h"
#include "core/tva.h"
#include "generation/ecrituresbase.h"
#include "generation/hasard.h"

#include <QTime>

namespace {

// The total including VAT as the lists show it and the invoicing reads it back: to the
// cent, rounded exactly as the screens round it.
double totalTtc(double totalHt) {
    return tauxReduit.ttc(Montant::depuisEuros(totalHt)).euros();
}

// Seven digits, zero-padded; right(7) keeps only the last seven for larger numbers, so 12345678
// becomes "2345678". The first matching is "0000000", since m_dernierLettrage starts at -1.
QString numeroLettrage(int numero) {
    return QStringLiteral("%1").arg(numero, 7, 10, QLatin1Char('0')).right(7);
}

} // namespace

const QList<QString>& typesPaiement() {
    static const QList<QString> types = {QStringLiteral("CB"), QStringLiteral("Chèque"),
                                         QStringLiteral("Espèces"), QStringLiteral("Virement")};
    return types;
}

Facturation::Facturation(EcrituresBase& ecritures, Hasard& hasard)
    : m_ecritures(ecritures), m_hasard(hasard) {}

bool Facturation::ticketEcrit(int client, const QString& date, const QDateTime& moment,
                              double somme) {
    // Three tickets in ten return here with no further draw and stay open.
    if (!m_hasard.chance(0.7))
        return true;
    Regroupement& tickets = m_enAttente[client];
    // operator[] creates an empty group on the client's first pending ticket. Since taille 0 marks
    // a new group, the size is drawn once per invoice.
    if (tickets.taille == 0)
        tickets.taille = m_hasard.entier(1, 3);
    tickets.dates.append(date);
    // Each ticket's sum is rounded to the cent before it is added, so the invoice total is a sum
    // of cent amounts.
    tickets.centimes += Montant::depuisEuros(somme).centimes();
    if (tickets.dates.size() < tickets.taille)
        return true;
    // take removes the group, so the client's next chosen ticket starts a new invoice.
    const Regroupement complet = m_enAttente.take(client);
    return facturer(client, complet, moment);
}

bool Facturation::facturer(int client, const Regroupement& tickets, const QDateTime& moment) {
    // Invoice numbers start at 1 and rise by one per invoice, including when a later write fails.
    const QString facture = texteNumeroFacture(++m_derniereFacture);
    for (const QString& date : tickets.dates) {
        if (!m_ecritures.tamponnerTicket(facture, client, date))
            return false;
    }
    const double totalHt = tickets.centimes / 100.0;
    const double ttc = totalTtc(totalHt);
    // The invoice is dated 1 to 10 minutes after the ticket that completed it.
    const QDateTime dateFacture = moment.addSecs(m_hasard.entier(60, 600));
    const bool lettree = m_hasard.chance(0.6);
    const QString lettrage = lettree ? numeroLettrage(++m_dernierLettrage) : QString();
    if (!m_ecritures.ajouterFacture(facture, client, texteDateBase(dateFacture), totalHt, ttc,
                                    lettrage))
        return false;
    ++m_bilan.factures;
    m_bilan.ticketsFactures += tickets.dates.size();
    const qint64 du = Montant::depuisEuros(-ttc).centimes();
    if (lettree) {
        ++m_bilan.lettrages;
        // The acompte lies between 1 and du - 1 cents, so both payments are non-zero and sum to
        // du. Both carry the same matching.
        if (du > 1 && m_hasard.chance(0.3)) {
            const qint64 acompte = m_hasard.entier(1, static_cast<int>(du - 1));
            return payer(client, acompte, dateFacture, lettrage) &&
                   payer(client, du - acompte, dateFacture, lettrage);
        }
        return payer(client, du, dateFacture, lettrage);
    }
    return encaisser(client, du, dateFacture);
}

// An invoice left unmatched: paid but not yet matched, paid in part, or not paid.
bool Facturation::encaisser(int client, qint64 centimesDus, const QDateTime& dateFacture) {
    const double tirage = m_hasard.reel();
    if (tirage < 0.3)
        return payer(client, centimesDus, dateFacture, QString());
    // A partial payment needs at least two cents due. When less is due, this branch falls through
    // and nothing is paid.
    if (tirage < 0.45 && centimesDus > 1)
        return payer(client, m_hasard.entier(1, static_cast<int>(centimesDus - 1)), dateFacture,
                     QString());
    return true;
}

// A payment is dated without a time of day, some days after the invoice.
bool Facturation::payer(int client, qint64 centimes, const QDateTime& dateFacture,
                        const QString& lettrage) {
    // The payment day is 0 to 30 days after the invoice day, at midnight.
    const QDate jour = dateFacture.date().addDays(m_hasard.entier(0, 30));
    const QString type = m_hasard.parmi(typesPaiement());
    ++m_bilan.paiements;
    return m_ecritures.ajouterPaiement(client, centimes / 100.0, type,
                                       texteDateBase(QDateTime(jour, QTime(0, 0))), lettrage);
}
