#pragma once

#include "printing/donneesfacture.h"
#include "printing/entete.h"
#include "printing/piedfacture.h"

#include <QFont>
#include <limits>
#include <optional>

class Surface;

// The page asked for when the whole document is wanted: composition never stops before it.
inline constexpr int toutesLesPages = std::numeric_limits<int>::max();

// What a composition gave: the last page composed and whether more pages follow it; for
// an invoice read from the database, whether it could be read and, if not, the message
// the user is shown (nothing is composed then).
struct PagesComposees {
    int derniere = 0;
    bool suite = false;
    bool lue = true;
    QString erreur;
};

// The invoice or credit note laid out page by page on an A4 sheet with the letterhead:
// the header on every page, the ticket lines under their date headings, the totals box
// and the reminder of what the client still owes. Positions are millimetres. A client
// with a SIREN or a delivery address elsewhere, and a shop that pays VAT on debits or
// wants its legal mentions in the foot, see these too; otherwise the page is unchanged.
class CompositionFacture {
public:
    CompositionFacture(const DonneesFacture& donnees, Surface& dest, EnTete entete);

    // Composes from page 1 and stops at page `pageaimprimer`. On a printer each page is a
    // sheet; elsewhere the surface is cleared between pages and ends showing the page it
    // stopped at.
    PagesComposees imprimer(int pageaimprimer);

private:
    void preparer();
    void dessinerEnTete();
    void ecrireAcheteur();
    void ecrireLigne(const LigneFacture& ligne);
    void ecrireAuBord(const QString& texte, double bord, bool finDeLigne);
    // One row of the totals box: its label, and each amount with the edge it ends at.
    struct RangeeTotaux {
        QString libelle;
        QList<std::pair<QString, double>> montants;
    };
    QList<RangeeTotaux> rangeesTotaux() const;
    void ecrireTotaux();
    void ecrireMentionsOperation();
    void ecrireRappel();
    bool sautDePage(int pageaimprimer);
    double limite() const;

    const DonneesFacture& m_donnees;
    Surface& m_dest;
    EnTete m_entete;
    int m_page = 1;
    QString m_dateTicket;
    QString m_rappel;
    double m_reserve = 0;
    QString m_titre;
    QString m_dateFacture;
    std::optional<PiedFacture> m_pied;
};

// The body font of every page, on the preview as on paper: only its size and weight change.
QFont policeCorps();

// The whole document of invoice `numero` for the current client, read from `base`, on
// `dest`, with the shop's data `vendeur`: the result of `CompositionFacture::imprimer`,
// or, when the invoice cannot be read, nothing drawn and the reason.
PagesComposees imprimer(Surface& dest, int pageaimprimer, const QSqlDatabase& base,
                        const QString& numero, qint64 clientCourant, const EnTete& entete,
                        const DonneesBoutique& vendeur = {});
