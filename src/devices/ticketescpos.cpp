/*
 * Builds the ESC/POS byte stream of a receipt. Each section is a function that returns bytes, and
 * composerTicket joins them in order; command bytes placed around the text set alignment and bold.
 * Text goes through enCp858 before couperLignes wraps it or ligneMontant measures it, so widths
 * are counted on the encoded bytes. The drawer pulse is built separately and is never part of the
 * ticket's bytes.
 */
#include "devices/ticketescpos.h"

#include "devices/coupurelignes.h"
#include "devices/cp858.h"

#include <algorithm>

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char LF = 0x0A;

// The explicit size keeps zero bytes, such as those in the left-alignment and cut commands, which
// a string constructor would stop at.
QByteArray commande(std::initializer_list<char> octets) {
    return QByteArray(octets.begin(), static_cast<qsizetype>(octets.size()));
}

const QByteArray initialisation = commande({ESC, '@'});
const QByteArray pageCp858 = commande({ESC, 't', 19});
const QByteArray centre = commande({ESC, 'a', 1});
const QByteArray gauche = commande({ESC, 'a', 0});
const QByteArray gras = commande({ESC, 'E', 1});
const QByteArray maigre = commande({ESC, 'E', 0});
const QByteArray avanceEtCoupe = commande({ESC, 'd', 5, GS, 'V', 0});

// `texte` on as many lines as it takes; nothing for an empty text.
QByteArray paragraphe(const QString& texte, int colonnes) {
    // Text that is only whitespace prints nothing, not even a blank line.
    const QString net = texte.trimmed();
    if (net.isEmpty())
        return {};
    QByteArray octets;
    for (const QByteArray& ligne : couperLignes(enCp858(net), colonnes))
        octets += ligne + LF;
    return octets;
}

// The label on the left, the amount against the right edge; on a line of its own under a
// label too long to share one.
QByteArray ligneMontant(const QString& libelle, Montant montant, int colonnes) {
    const QByteArray texte = enCp858(libelle);
    const QByteArray somme = enCp858(montant.texte());
    // Example at 32 columns: a 9-byte label and a 5-byte amount leave 32-9-5 = 18 spaces between
    // them.
    const qsizetype blancs = colonnes - texte.size() - somme.size();
    // Example: a 30-byte label with a 5-byte amount at 32 columns gives -3, so the label stands
    // alone and the amount follows after 27 spaces. The label itself is not wrapped, and the max
    // keeps the padding at zero when the amount is wider than the line.
    if (blancs < 1)
        return texte + LF + QByteArray(std::max<qsizetype>(0, colonnes - somme.size()), ' ') +
               somme + LF;
    return texte + QByteArray(blancs, ' ') + somme + LF;
}

QByteArray entete(const DonneesBoutique& boutique, const QDateTime& date, int colonnes) {
    const QString ville = boutique.codePostal + QLatin1Char(' ') + boutique.ville;
    // Bold ends after the shop's name, and left alignment is restored at the end, so later
    // sections inherit neither. Empty parts print no line; with both postcode and town empty, the
    // lone space trims to nothing.
    return centre + gras + paragraphe(boutique.raisonSociale, colonnes) + maigre +
           paragraphe(boutique.adresse, colonnes) + paragraphe(ville, colonnes) +
           paragraphe(date.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), colonnes) + gauche;
}

QByteArray totaux(const TotauxTVA& totaux, int colonnes) {
    QByteArray octets;
    // Each rate gives two lines, its base and its VAT, in the order parTaux returns.
    for (const TotauxTVA::Taux& taux : totaux.parTaux()) {
        octets += ligneMontant(QStringLiteral("Total HT ") + taux.taux.texte(), taux.ht, colonnes);
        octets += ligneMontant(QStringLiteral("TVA ") + taux.taux.texte(), taux.tva, colonnes);
    }
    return octets + gras + ligneMontant(QStringLiteral("TOTAL TTC"), totaux.totalTtc(), colonnes) +
           maigre;
}

} // namespace

QByteArray composerTicket(const TicketAImprimer& ticket, int colonnes) {
    const QByteArray trait = QByteArray(colonnes, '-') + LF;
    QByteArray octets = initialisation + pageCp858 + entete(ticket.boutique, ticket.date, colonnes);
    octets += trait;
    // Each stored line is split at CR LF, and each part is wrapped on its own.
    for (const QString& ligne : ticket.lignes)
        for (const QString& texte : ligne.split(QStringLiteral("\r\n")))
            octets += paragraphe(texte, colonnes);
    return octets + trait + totaux(ticket.totaux, colonnes) + avanceEtCoupe;
}

QByteArray ouvertureTiroir() {
    return commande({ESC, 'p', 0, 25, static_cast<char>(250)});
}
