/*
 * Lays out one invoice on a Surface: the header (shop, client, title, date, folio, footer), the
 * sale lines under ticket-date headings, the totals box, the legal mentions and the reminder of
 * unpaid invoices and free payments. imprimer writes lines until the cursor passes a limit that
 * keeps room for the footer and the reminder, then moves to the next page. It stops after the page
 * asked for and reports whether more remained. preparer resets all per-run state, so the object
 * can compose again.
 */
#include "printing/compositionfacture.h"

#include "core/conversion.h"
#include "core/montant.h"
#include "core/shopdatabase.h"
#include "core/tva.h"
#include "printing/surface.h"

#include <QLocale>

namespace {

constexpr double interligne = 1;      // after every ticket line and date heading
// Lines may not start lower than this minus m_reserve; every page's lines start at hautDesLignes.
constexpr double basDesLignes = 230;  // less the reserve for the reminder
constexpr double hautDesLignes = 110; // on every page
constexpr double tailleEnTete = 16;
// The totals box runs from gaucheTotaux to droiteTotaux; inside it, amounts are right-aligned at
// 153 (excl. VAT), 170 (VAT) and 190 (total due).
constexpr double gaucheTotaux = 95;
constexpr double droiteTotaux = 200;
const QString retrait(25, QLatin1Char(' '));
// Addresses and labels separate their lines with CRLF, and the reminder text is built with it too.
const QString crlf = QStringLiteral("\r\n");

// A missing amount prints as empty text, so an absent total leaves a blank cell.
QString montant(std::optional<double> valeur) {
    return valeur ? FormatMontant(*valeur, QStringLiteral("€")) : QString();
}

std::optional<double> oppose(std::optional<double> valeur) {
    return valeur ? std::optional(-*valeur) : std::nullopt;
}

// Unpaid invoices are listed with their total's sign reversed. Each free payment shows its type,
// amount and date, with the time only when it is not midnight; a missing date leaves "le " with
// nothing after it.
QString texteRappel(const DonneesFacture& donnees) {
    QString rappel;
    for (const FactureDue& due : donnees.facturesDues)
        rappel += retrait + QStringLiteral("Facture ") + due.facture + QStringLiteral(" : ") +
                  montant(oppose(due.totalTtc)) + crlf;
    for (const PaiementLibre& paiement : donnees.paiementsLibres) {
        QString quand;
        if (paiement.date)
            quand = paiement.date->time() == QTime(0, 0)
                        ? paiement.date->toString(QStringLiteral("dd/MM/yyyy"))
                        : paiement.date->toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        rappel += retrait + QStringLiteral("Paiements par ") + paiement.type +
                  QStringLiteral(" : ") + montant(paiement.montant) + QStringLiteral(" le ") +
                  quand + crlf;
    }
    return rappel;
}

} // namespace

CompositionFacture::CompositionFacture(const DonneesFacture& donnees, Surface& dest, EnTete entete)
    : m_donnees(donnees), m_dest(dest), m_entete(std::move(entete)) {}

// Returns the page reached with a second value set to true when it stopped at the page asked for
// before the end; reading errors are reported by the free imprimer below.
PagesComposees CompositionFacture::imprimer(int pageaimprimer) {
    preparer();
    dessinerEnTete();
    // A page continued from the one before takes its first line without the test, so a
    // reserve that leaves no room still moves on by one line a page.
    const QList<LigneFacture>& lignes = m_donnees.lignes;
    bool suite = false;
    for (qsizetype i = 0; i < lignes.size();) {
        if (!suite && m_dest.y() > limite()) {
            // If the page just finished is the one asked for, composition stops there and the
            // remaining lines are not written.
            if (!sautDePage(pageaimprimer))
                return {m_page, true, true, QString()};
            // suite makes the next line be written even when the new header already ends past the
            // limit; without it the loop would break pages forever.
            suite = true;
            continue;
        }
        ecrireLigne(lignes[i++]);
        suite = false;
    }
    // Lines that end too low leave the totals to a page of their own.
    if (m_dest.y() > limite() && !sautDePage(pageaimprimer))
        return {m_page, true, true, QString()};
    // Totals, mentions and reminder follow with no further page test; m_reserve counts only one
    // line per unpaid invoice and none for free payments.
    ecrireTotaux();
    ecrireMentionsOperation();
    ecrireRappel();
    return {m_page, false, true, QString()};
}

void CompositionFacture::preparer() {
    m_dest.effacer();
    m_titre.clear();
    m_dateFacture.clear();
    m_rappel = texteRappel(m_donnees);
    m_pied.emplace(m_donnees.vendeur, m_dest);
    // Reserve is one text line per unpaid invoice plus the footer height.
    m_reserve = static_cast<double>(m_donnees.facturesDues.size()) *
                    m_dest.hauteurTexte(QStringLiteral("A")) +
                m_pied->hauteur();
    const auto& totaux = m_donnees.totaux;
    // The title needs both totals and at least one line; the invoice number comes from the first
    // line.
    if (totaux && !m_donnees.lignes.isEmpty())
        m_titre = (m_donnees.estAvoir() ? QStringLiteral("AVOIR ") : QStringLiteral("FACTURE ")) +
                  m_donnees.lignes.first().facture;
    if (totaux && totaux->date)
        m_dateFacture = QLocale(QLocale::French, QLocale::France)
                            .toString(totaux->date->date(), QStringLiteral("dd MMM yyyy"));
    m_page = 1;
    // The ticket date is cleared here but not on page breaks, so a page continuing the same date
    // gets no new date heading.
    m_dateTicket.clear();
}

double CompositionFacture::limite() const {
    return basDesLignes - m_reserve;
}

void CompositionFacture::dessinerEnTete() {
    m_dest.dessinerEntete(m_entete);
    const double corps = m_dest.taillePolice();
    // Shop name and address lines go at x 100 from y 60 in the header size, the buyer's lines
    // follow in the body size, and the title returns to the header size.
    m_dest.setTaillePolice(tailleEnTete);
    m_dest.setX(100);
    m_dest.setY(60);
    m_dest.ecrire(m_donnees.nom, true);
    for (const QString& partie : m_donnees.adresse.split(crlf)) {
        m_dest.setX(100);
        m_dest.ecrire(partie, true);
    }
    m_dest.setTaillePolice(corps);
    ecrireAcheteur();
    m_dest.setTaillePolice(tailleEnTete);
    m_dest.setX(150);
    // The title sits top right at y 4, the date at y 10, and the folio on the next line at x 165
    // in the body size.
    m_dest.setY(4);
    m_dest.ecrire(m_titre, true);
    m_dest.setX(150);
    m_dest.setY(10);
    m_dest.ecrire(QStringLiteral("Du ") + m_dateFacture, true);
    m_dest.setX(165);
    m_dest.setTaillePolice(corps);
    m_dest.ecrire(QStringLiteral("Folio : ") + QString::number(m_page), true);
    // The footer is redrawn on every page before the cursor moves to hautDesLignes for the lines.
    m_pied->dessiner();
    m_dest.setY(hautDesLignes);
}

// Under the client's address, in the body font: its SIREN, and where the goods go when
// that is elsewhere.
void CompositionFacture::ecrireAcheteur() {
    const IdentiteClient& acheteur = m_donnees.acheteur;
    QStringList lignes;
    if (!acheteur.siren.isEmpty())
        lignes.append(QStringLiteral("SIREN : ") + acheteur.siren);
    if (m_donnees.livraisonDistincte())
        lignes += (QStringLiteral("Livraison : ") + acheteur.livraison).split(crlf);
    for (const QString& ligne : lignes) {
        m_dest.setX(100);
        m_dest.ecrire(ligne, true);
    }
}

// Writes a text so that it ends at `bord`.
void CompositionFacture::ecrireAuBord(const QString& texte, double bord, bool finDeLigne) {
    // Right alignment: a text 12 wide with bord 120 starts at x 108.
    m_dest.setX(bord - m_dest.largeurTexte(texte));
    m_dest.ecrire(texte, finDeLigne);
}

// Line 2 of a sale line: "1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht".
void CompositionFacture::ecrireLigne(const LigneFacture& ligne) {
    // A bold date heading is written only when the ticket date changes from the previous line.
    if (ligne.date != m_dateTicket) {
        m_dest.setX(18);
        m_dest.setGras(true);
        m_dest.ecrire(lireDateBase(ligne.date).toString(QStringLiteral("dd/MM/yyyy")), true);
        m_dest.setY(m_dest.y() + interligne);
        m_dest.setGras(false);
        m_dateTicket = ligne.date;
    }
    // The second CRLF line of the label holds quantity, unit price and amount in the format shown
    // above.
    const QString ligne2 = ChampN(ligne.libelle, crlf, 2);
    // The line id is right-aligned to 14 and the first label line starts at 18.
    ecrireAuBord(ligne.id, 14, false);
    m_dest.setX(18);
    m_dest.ecrire(
        SansBlancs(ligne.libelle.section(QLatin1Char('\r'), 0, 0)) + QStringLiteral("   "), false);
    // The unit price (before "(" in what follows "x"), the quantity and the amount excluding VAT
    // after "=" are cut from that second line and right-aligned at 120, 135 and 153.
    const QString prix = ChampN(ligne2, QStringLiteral("x"), 2);
    ecrireAuBord(SansBlancs(prix.section(QLatin1Char('('), 0, 0)), 120, false);
    ecrireAuBord(SansBlancs(ChampN(ligne2, QStringLiteral("x"), 1)), 135, false);
    const QString horsTaxe = Remplacer(SansBlancs(ChampN(ligne2, QStringLiteral("="), 2)),
                                       QStringLiteral(" € ht"), QString());
    ecrireAuBord(horsTaxe, 153, false);
    m_dest.setX(162);
    m_dest.ecrire(ligne.taux.texte(), false);
    // The printed excl. VAT text is turned back into a number (comma to dot, spaces removed), and
    // the line's rate turns it into the incl. VAT amount printed at 190. The TTC is therefore
    // computed from the printed figure.
    QString nombre = horsTaxe;
    nombre.replace(QLatin1Char(','), QLatin1Char('.'));
    nombre.remove(QLatin1Char(' '));
    const Montant ttc = ligne.taux.ttc(Montant::depuisEuros(LireNombre(nombre)));
    const QString texteTtc = Remplacer(ttc.texte(), QStringLiteral(" €"), QString());
    ecrireAuBord(texteTtc, 190, true);
    m_dest.setY(m_dest.y() + interligne);
}

// Starts the next page with its header; false, and nothing drawn, when the page just
// finished is the one asked for.
bool CompositionFacture::sautDePage(int pageaimprimer) {
    // Pages count from 1, so a pageaimprimer below 1 never matches and every page is composed.
    if (m_page == pageaimprimer)
        return false;
    // A printer gets a new sheet; any other surface is cleared, so only the last page composed
    // stays on it.
    if (m_dest.estImprimante())
        m_dest.nouvellePage();
    else
        m_dest.effacer();
    ++m_page;
    dessinerEnTete();
    return true;
}

// An invoice of several VAT rates shows each rate's base and VAT, in the columns of the
// totals excluding VAT and of VAT, above the three totals.
QList<CompositionFacture::RangeeTotaux> CompositionFacture::rangeesTotaux() const {
    QList<RangeeTotaux> rangees;
    const auto& totaux = m_donnees.totaux;
    // With a single rate no per-rate rows are added and only the three totals appear.
    if (totaux && totaux->parTaux.size() > 1)
        for (const TotauxTVA::Taux& taux : totaux->parTaux)
            rangees.append({QStringLiteral("TVA ") + taux.taux.texte(),
                            {{montant(-taux.ht.euros()), 153}, {montant(-taux.tva.euros()), 170}}});
    rangees.append({QStringLiteral("TOTAL HT"),
                    {{montant(totaux ? oppose(totaux->totalHt) : std::nullopt), 153}}});
    rangees.append({QStringLiteral("TOTAL TVA"),
                    {{montant(totaux ? oppose(totaux->tva) : std::nullopt), 170}}});
    rangees.append({QStringLiteral("TOTAL DÛ"),
                    {{montant(totaux ? oppose(totaux->totalTtc) : std::nullopt), 190}}});
    return rangees;
}

void CompositionFacture::ecrireTotaux() {
    m_dest.setGras(true);
    // Two empty lines leave a gap between the last sale line and the box.
    m_dest.ecrire(QString(), true);
    m_dest.ecrire(QString(), true);
    const double haut = m_dest.y();
    const double hauteurRangee = m_dest.hauteurTexte(QStringLiteral("A")) + 2;
    double rangee = haut;
    for (const RangeeTotaux& r : rangeesTotaux()) {
        // Each row is filled white, then a zero-height black box draws its top rule.
        m_dest.boitePleine({gaucheTotaux, rangee}, {droiteTotaux, rangee + hauteurRangee},
                           Qt::white);
        m_dest.boitePleine({gaucheTotaux, rangee}, {droiteTotaux, rangee}, Qt::black);
        m_dest.setY(rangee + 1);
        ecrireAuBord(r.libelle, 130, false);
        for (qsizetype i = 0; i < r.montants.size(); ++i)
            ecrireAuBord(r.montants[i].first, r.montants[i].second, i + 1 == r.montants.size());
        rangee += hauteurRangee;
    }
    m_dest.setGras(false);
    // The outline runs from the top of the first row to one unit below where the last row's text
    // left the cursor.
    m_dest.contour({gaucheTotaux, haut}, {droiteTotaux, m_dest.y() + 1}, Qt::black);
}

// Under the totals, for a shop that gave its legal data: what the invoice sells, and
// whether VAT is paid on debits.
void CompositionFacture::ecrireMentionsOperation() {
    QStringList mentions;
    // The category sentence is printed only when the shop gave a SIRET.
    if (!m_donnees.vendeur.siret.trimmed().isEmpty())
        mentions.append(texteCategorie(m_donnees.categorie));
    if (m_donnees.vendeur.tvaSurDebits)
        mentions.append(QStringLiteral("TVA acquittée sur les débits"));
    for (const QString& mention : mentions) {
        m_dest.setX(gaucheTotaux);
        // Each mention starts 2 units below the previous text, aligned with the totals box.
        m_dest.setY(m_dest.y() + 2);
        m_dest.ecrire(mention, true);
    }
}

void CompositionFacture::ecrireRappel() {
    // The reminder starts on a new indented line with a bold heading, followed by the text
    // prepared in preparer.
    m_dest.ecrire(crlf + retrait, false);
    m_dest.setGras(true);
    m_dest.ecrire(QStringLiteral("RAPPEL : "), false);
    m_dest.setGras(false);
    m_dest.ecrire(crlf + m_rappel, true);
}

QFont policeCorps() {
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPointSizeF(8.25);
    return police;
}

PagesComposees imprimer(Surface& dest, int pageaimprimer, const QSqlDatabase& base,
                        const QString& numero, qint64 clientCourant, const EnTete& entete,
                        const DonneesBoutique& vendeur) {
    QString erreur;
    // Reading failure returns page 0, no continuation, failure, and the reading error, with
    // nothing drawn.
    std::optional<DonneesFacture> donnees =
        lireDonneesFacture(base, numero, clientCourant, &erreur);
    if (!donnees)
        return {0, false, false, erreur};
    // Shop data from `vendeur` is added before composing, since the legal mentions and the footer
    // use it.
    completerVendeur(*donnees, base, vendeur);
    return CompositionFacture(*donnees, dest, entete).imprimer(pageaimprimer);
}
