/*
 * Computes a day's closing totals by replaying the journal. totauxJour reads the day's entries in
 * sequence order and skips closing, opening, filling and unknown events. It decodes each remaining
 * entry's records and hands them to an ActiviteJour, which counts and adds them by kind of event.
 * totaux() then fills the amounts by kind and the net by rate. An undecodable entry, or an invoice
 * entry whose first record is not an invoice, stops the reading with its sequence number in
 * `erreur`.
 */
#include "journal/activitejour.h"

#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/totauxtva.h"

#include <QSqlQuery>

namespace {

// A day's entries, added up one by one. Sale lines are stored with a negative amount;
// they count here with the opposite sign, as the shop's takings.
class ActiviteJour {
public:
    // Returns false only for an invoice entry without a FACTURES first record; every other entry
    // is accepted.
    bool ajouter(Evenement evenement, const QList<Enregistrement>& lignes);
    TotauxCloture totaux() const;

private:
    void ajouterLignes(const QList<Enregistrement>& lignes, TotauxTVA& partiel, int sens);

    // Holds the counts, plus the amounts of invoices and payments. The four TotauxTVA below keep
    // the per-rate sums of sales, cancellations, credit notes and their net.
    TotauxCloture m_totaux;
    TotauxTVA m_ventes;
    TotauxTVA m_annulations;
    TotauxTVA m_avoirs;
    TotauxTVA m_net;
};

void ActiviteJour::ajouterLignes(const QList<Enregistrement>& lignes, TotauxTVA& partiel,
                                 int sens) {
    for (const Enregistrement& ligne : lignes) {
        // Only OPERATIONS records count toward the amounts; other tables in the same entry are
        // ignored here.
        if (ligne.table != QLatin1String("OPERATIONS"))
            continue;
        // Traced: a sale line stored at -10 with sens 1 adds 10. With sens -1, for a cancellation,
        // the stored price counts as is, so a line at -10 adds -10 to the cancellations and to the
        // net.
        const double ht = -sens * ligne.valeur(QStringLiteral("prix")).toDouble();
        const TauxTVA taux = tauxStocke(ligne.valeur(QStringLiteral("tauxtva")));
        partiel.ajouter(ht, taux);
        // Every counted line also goes to the net, so the net per rate is the sum of the three
        // partials.
        m_net.ajouter(ht, taux);
    }
}

bool ActiviteJour::ajouter(Evenement evenement, const QList<Enregistrement>& lignes) {
    switch (evenement) {
    case Evenement::vente:
        // The count takes every record of the entry, while the amounts take only its OPERATIONS
        // records. A credit note, by contrast, counts once per entry.
        m_totaux.ventes.nombre += lignes.size();
        ajouterLignes(lignes, m_ventes, 1);
        break;
    case Evenement::annulation:
        m_totaux.annulations.nombre += lignes.size();
        ajouterLignes(lignes, m_annulations, -1);
        break;
    case Evenement::avoir:
        ++m_totaux.avoirs.nombre;
        ajouterLignes(lignes, m_avoirs, 1);
        break;
    case Evenement::facture:
        if (lignes.isEmpty() || lignes.first().table != QLatin1String("FACTURES"))
            return false;
        ++m_totaux.factures.nombre;
        // The stored TotalTTC is negated, so an invoice stored negative counts as a positive
        // amount.
        m_totaux.factures.montant +=
            Montant::depuisEuros(-lignes.first().valeur(QStringLiteral("TotalTTC")).toDouble());
        break;
    case Evenement::paiement:
        // Each record counts as one payment, its amount taken with its stored sign.
        for (const Enregistrement& ligne : lignes) {
            ++m_totaux.paiements.nombre;
            m_totaux.paiements.montant +=
                Montant::depuisEuros(ligne.valeur(QStringLiteral("montant")).toDouble());
        }
        break;
    // Other events are accepted and change nothing.
    default:
        break;
    }
    return true;
}

TotauxCloture ActiviteJour::totaux() const {
    TotauxCloture totaux = m_totaux;
    // The totals including tax of the partials are computed only once, here, from the sums added
    // so far.
    totaux.ventes.montant = m_ventes.totalTtc();
    totaux.annulations.montant = m_annulations.totalTtc();
    totaux.avoirs.montant = m_avoirs.totalTtc();
    for (const TotauxTVA::Taux& taux : m_net.parTaux())
        totaux.parTaux[taux.taux] = {taux.ht, taux.tva};
    return totaux;
}

} // namespace

std::optional<TotauxCloture> totauxJour(QSqlDatabase& base, const QDate& jour, QString& erreur) {
    // The day runs from its own date up to the next day's date, excluded, compared on the
    // journal's moment.
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT sequence, evenement, donnees FROM JOURNAL WHERE moment >= ? "
                       "AND moment < ? ORDER BY sequence"),
        {jour.toString(Qt::ISODate), jour.addDays(1).toString(Qt::ISODate)}, &erreur);
    if (!requete)
        return std::nullopt;
    ActiviteJour activite;
    while (requete->next()) {
        const std::optional<Evenement> evenement = evenementNomme(requete->value(1).toString());
        // An unknown event name is skipped like the closing, opening and filling events.
        if (!evenement || *evenement == Evenement::cloture || *evenement == Evenement::ouverture ||
            *evenement == Evenement::remplissage)
            continue;
        const auto lignes = lireEnregistrements(requete->value(2).toString());
        // An entry that cannot be decoded fails the whole day rather than giving partial totals.
        if (!lignes || !activite.ajouter(*evenement, *lignes)) {
            erreur = QStringLiteral("l'entrée n° %1 du journal est illisible")
                         .arg(requete->value(0).toLongLong());
            return std::nullopt;
        }
    }
    return activite.totaux();
}
