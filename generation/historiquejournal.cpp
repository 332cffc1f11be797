/*
 * Rebuilds the JOURNAL table from the rows already written. One query gathers every sale line,
 * invoice, payment and matching, each with its date and key, and the list is sorted by date.
 * Historique then writes an opening entry that seals each journaled table, followed by one entry
 * per event through journaliser. Each entry's data is the rows involved, rendered by
 * texteCanonique. Any failing read or write stops the run and leaves the reason in erreur.
 */
#include "generation/historiquejournal.h"

#include "core/journal.h"
#include "core/requeteliee.h"
#include "core/sceaujournal.h"
#include "core/shopdatabase.h"
#include "core/tablesjournal.h"

#include <QList>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The numbering is the value in the query's second column. When events share a date, the sort
// orders them by this number.
enum class Genre { vente, facture, paiement, lettrage };

// A row to journal: its date, what it is and its key.
struct Fait {
    QString date;
    Genre genre;
    QString cle;
};

// An invoice is dated by the later of its own date and its latest line's date; coalesce keeps an
// invoice with no lines at its own date. A matching is dated by the latest date among the invoices
// and payments that carry its code.
const QString evenementsDates = QStringLiteral(
    "SELECT date, 0, id FROM OPERATIONS "
    "UNION ALL SELECT max(f.date, coalesce((SELECT max(o.date) FROM OPERATIONS o "
    "WHERE o.facture = f.FACTURE), '')), 1, FACTURE FROM FACTURES f "
    "UNION ALL SELECT date, 2, id FROM PAIEMENTS "
    "UNION ALL SELECT max(date), 3, lettrage FROM (SELECT date, lettrage FROM FACTURES "
    "UNION ALL SELECT date, lettrage FROM PAIEMENTS) WHERE lettrage IS NOT NULL "
    "GROUP BY lettrage");

class Historique {
public:
    explicit Historique(QSqlDatabase& base) : m_base(base) {}

    bool ecrire(QString& erreur) {
        QList<Fait> evenements;
        auto requete = executerRequete(m_base, evenementsDates, {}, &erreur);
        if (!requete)
            return false;
        while (requete->next())
            evenements.append({requete->value(0).toString(),
                               static_cast<Genre>(requete->value(1).toInt()),
                               requete->value(2).toString()});
        // Dates compare as text. At equal dates the genre decides, so sales come before the
        // invoice that bills them. stable_sort keeps the query's order when date and genre are
        // both equal.
        std::stable_sort(evenements.begin(), evenements.end(), [](const auto& a, const auto& b) {
            return a.date != b.date ? a.date < b.date : a.genre < b.genre;
        });
        // The journal is emptied before the opening entry is written. With no events at all, the
        // opening gets an empty date, which ecrireEntree turns into the current time.
        if (!executerRequete(m_base, QStringLiteral("DELETE FROM JOURNAL"), {}, &erreur) ||
            !ouvrir(evenements.isEmpty() ? QString() : evenements.first().date, erreur))
            return false;
        for (const Fait& evenement : evenements)
            if (!journaliserEvenement(evenement, erreur))
                return false;
        return true;
    }

private:
    bool ouvrir(const QString& date, QString& erreur) {
        QList<Enregistrement> sceaux;
        // Each journaled table is sealed with no rows fed in, which records the tables as empty at
        // the opening.
        for (const TableJournalisee& table : tablesJournalisees())
            sceaux.append(SceauTable(table).terminer());
        return ecrireEntree(Evenement::ouverture, QString(), QString(), sceaux, date, erreur);
    }

    // One row by its key, its stamp left null as it was when the row was written.
    std::optional<Enregistrement> ligne(const QString& table, const QString& colonne,
                                        const QString& cle, QString& erreur) {
        // Exactly one row must match. No match, or several, gives no result, and the caller's
        // entry fails.
        const auto lignes =
            lireLignes(m_base, table, colonne + QStringLiteral(" = ?"), {cle}, erreur);
        if (!lignes || lignes->size() != 1)
            return std::nullopt;
        Enregistrement trouvee = lignes->first();
        // changer sets the table's stamp column, found through tableJournalisee, to a null
        // QVariant.
        trouvee.changer(tableJournalisee(table)->tampon, QVariant());
        return trouvee;
    }

    bool journaliserEvenement(const Fait& evenement, QString& erreur) {
        switch (evenement.genre) {
        case Genre::vente:
            return ligneSeule(Evenement::vente, QStringLiteral("OPERATIONS"), evenement, erreur);
        case Genre::paiement:
            return ligneSeule(Evenement::paiement, QStringLiteral("PAIEMENTS"), evenement, erreur);
        case Genre::facture:
            return facture(evenement, erreur);
        case Genre::lettrage:
            return lettrage(evenement, erreur);
        }
        // Reached only for a genre value outside the four, which the query does not produce.
        return false;
    }

    bool ligneSeule(Evenement genre, const QString& table, const Fait& evenement, QString& erreur) {
        const auto trouvee = ligne(table, QStringLiteral("id"), evenement.cle, erreur);
        return trouvee &&
               ecrireEntree(genre, table, evenement.cle, {*trouvee}, evenement.date, erreur);
    }

    // The invoice entry holds the invoice row and its per-rate VAT rows. It then holds each of its
    // OPERATIONS lines in id order, with only their id and facture columns.
    bool facture(const Fait& evenement, QString& erreur) {
        const auto trouvee =
            ligne(QStringLiteral("FACTURES"), QStringLiteral("FACTURE"), evenement.cle, erreur);
        const auto parTaux = lireLignes(m_base, QStringLiteral("FACTURES_TVA"),
                                        QStringLiteral("facture = ?"), {evenement.cle}, erreur);
        auto lignes = executerRequete(
            m_base, QStringLiteral("SELECT id FROM OPERATIONS WHERE facture = ? ORDER BY id"),
            {evenement.cle}, &erreur);
        // All three are read before any is checked; any one missing fails the entry.
        if (!trouvee || !parTaux || !lignes)
            return false;
        QList<Enregistrement> donnees = QList<Enregistrement>{*trouvee} + *parTaux;
        while (lignes->next())
            donnees.append({QStringLiteral("OPERATIONS"),
                            {{QStringLiteral("id"), lignes->value(0)},
                             {QStringLiteral("facture"), evenement.cle}}});
        return ecrireEntree(Evenement::facture, QStringLiteral("FACTURES"), evenement.cle, donnees,
                            evenement.date, erreur);
    }

    bool lettrage(const Fait& evenement, QString& erreur) {
        QList<Enregistrement> donnees;
        // Collects the matched invoices, then the payments, each in key order, keeping only the
        // key and the matching code. The entry is filed under FACTURES whatever the mix.
        for (const auto& [table, colonne] :
             {std::pair{QStringLiteral("FACTURES"), QStringLiteral("FACTURE")},
              std::pair{QStringLiteral("PAIEMENTS"), QStringLiteral("id")}}) {
            auto requete =
                executerRequete(m_base,
                                QStringLiteral("SELECT %1 FROM %2 WHERE lettrage = ? ORDER BY %1")
                                    .arg(colonne, table),
                                {evenement.cle}, &erreur);
            if (!requete)
                return false;
            while (requete->next())
                donnees.append(
                    {table,
                     {{colonne, requete->value(0)}, {QStringLiteral("lettrage"), evenement.cle}}});
        }
        return ecrireEntree(Evenement::lettrage, QStringLiteral("FACTURES"), evenement.cle, donnees,
                            evenement.date, erreur);
    }

    bool ecrireEntree(Evenement genre, const QString& table, const QString& cle,
                      const QList<Enregistrement>& donnees, const QString& date, QString& erreur) {
        // An empty date, as the opening of a shop with no events gets, falls back to the current
        // time.
        const QDateTime moment = date.isEmpty() ? QDateTime::currentDateTime() : lireDateBase(date);
        const auto entree = journaliser(m_base, genre, table, cle, texteCanonique(donnees), moment);
        // The entry's message replaces erreur whether or not the entry succeeded.
        erreur = entree.erreur;
        return entree.reussi();
    }

    QSqlDatabase& m_base;
};

} // namespace

bool journaliserHistorique(QSqlDatabase& base, QString& erreur) {
    return Historique(base).ecrire(erreur);
}
