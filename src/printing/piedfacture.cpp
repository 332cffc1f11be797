/*
 * Builds and draws the small-type legal foot of an invoice. The constructor gathers up to three
 * paragraphs from the shop's data, wraps them to a fixed width at the foot's font size and works
 * out the total height, restoring the body size afterwards. dessiner later writes those lines so
 * that the last one ends at a fixed bottom, then puts the cursor and font back. Positions and
 * widths are millimetres on the Surface.
 */
#include "printing/piedfacture.h"

#include "printing/surface.h"

namespace {

// In points; the three values after it are millimetres on the sheet.
constexpr double taillePied = 6;
constexpr double gauche = 10;
constexpr double largeur = 190;
constexpr double bas = 290; // where the last line ends
const QString tiret = QStringLiteral(" – ");

// Appends `texte` after `prefixe` to `parties` when it is given.
void ajouter(QStringList& parties, const QString& prefixe, const QString& texte) {
    if (!texte.isEmpty())
        parties.append(prefixe + texte);
}

QString identite(const DonneesBoutique& b) {
    QString nom = b.raisonSociale;
    if (!b.formeJuridique.isEmpty())
        nom += QLatin1Char(' ') + b.formeJuridique;
    if (!b.capital.isEmpty())
        nom += QStringLiteral(" au capital de ") + b.capital;
    QStringList parties;
    // Trimmed so that a shop with no name, form or capital adds no blank part.
    ajouter(parties, QString(), nom.trimmed());
    const QString ville = (b.codePostal + QLatin1Char(' ') + b.ville).trimmed();
    ajouter(parties, QString(), QStringList({b.adresse, ville}).join(QStringLiteral(", ")));
    ajouter(parties, QStringLiteral("RCS "), b.rcs);
    ajouter(parties, QStringLiteral("SIRET "), b.siret);
    ajouter(parties, QStringLiteral("TVA intracommunautaire "), b.tvaIntracom);
    return parties.join(tiret);
}

QString paiement(const DonneesBoutique& b) {
    QStringList parties;
    ajouter(parties, QStringLiteral("Conditions de paiement : "), b.conditionsPaiement);
    ajouter(parties, QStringLiteral("IBAN "), b.iban);
    ajouter(parties, QString(), b.escompte);
    return parties.join(tiret);
}

} // namespace

QStringList paragraphesPied(const DonneesBoutique& boutique) {
    QStringList paragraphes;
    // Empty paragraphs are dropped, so a shop with no payment terms yields two paragraphs rather
    // than an empty line.
    for (const QString& texte :
         {identite(boutique), paiement(boutique), boutique.phrasePenalites()})
        if (!texte.isEmpty())
            paragraphes.append(texte);
    return paragraphes;
}

PiedFacture::PiedFacture(const DonneesBoutique& boutique, Surface& dest) : m_dest(dest) {
    if (!boutique.mentionsEnPied)
        return;
    // Lines are measured in the foot's size, so the size is switched before cutting and restored
    // after; the height is taken while the foot size is still set.
    const double corps = m_dest.taillePolice();
    m_dest.setTaillePolice(taillePied);
    for (const QString& paragraphe : paragraphesPied(boutique))
        m_lignes += couper(paragraphe);
    m_hauteur = static_cast<double>(m_lignes.size()) * m_dest.hauteurTexte(QString());
    m_dest.setTaillePolice(corps);
}

QStringList PiedFacture::couper(const QString& paragraphe) const {
    QStringList lignes;
    QString ligne;
    for (const QString& mot : paragraphe.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
        // A word only moves to a new line when the current line already holds something, so a
        // single word wider than 190 mm still gets a line of its own instead of being dropped.
        if (!ligne.isEmpty() && m_dest.largeurTexte(essai) > largeur) {
            lignes.append(ligne);
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    if (!ligne.isEmpty())
        lignes.append(ligne);
    return lignes;
}

void PiedFacture::dessiner() {
    if (estVide())
        return;
    const double x = m_dest.x();
    const double y = m_dest.y();
    const double corps = m_dest.taillePolice();
    const bool gras = m_dest.gras();
    // With 3 lines of 2.5 mm, m_hauteur is 7.5 and the foot starts at 282.5 mm, ending on 290.
    const double haut = bas - m_hauteur;
    m_dest.setTaillePolice(taillePied);
    m_dest.setGras(false);
    m_dest.setY(haut);
    for (const QString& ligne : m_lignes) {
        // Each line end puts x back to 0, so every line is moved to the left margin before it is
        // written.
        m_dest.setX(gauche);
        m_dest.ecrire(ligne, true);
    }
    m_dest.setTaillePolice(corps);
    m_dest.setGras(gras);
    m_dest.setX(x);
    m_dest.setY(y);
}
