/*
 * Implements the cursor, font and text measurement shared by every Surface, leaving the drawing
 * itself to the subclass hooks. Text given to ecrire is split at CR LF, drawn through tracerTexte,
 * and moves the cursor by widths measured on a 1200-dpi image rather than on the real device. Font
 * metrics are built lazily and dropped when the size or weight changes, while measured widths are
 * cached per size and weight.
 */
#include "printing/surface.h"

#include <QImage>

namespace {

// Texts are measured at 1200 dots per inch, fine enough for the printer and the same for
// every device.
constexpr double pointsParPouce = 1200;
constexpr double millimetresParPoint = 25.4 / pointsParPouce;

const QImage& appareilDeMesure() {
    // Built once, on first use; font metrics made against it report lengths in 1200-dpi dots.
    static const QImage appareil = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1200 / 0.0254 rounds to 47244 dots per metre.
        const int pointsParMetre = qRound(pointsParPouce / 0.0254);
        image.setDotsPerMeterX(pointsParMetre);
        image.setDotsPerMeterY(pointsParMetre);
        return image;
    }();
    return appareil;
}

} // namespace

Surface::Surface(const QFont& policeCorps) : m_police(policeCorps) {
    m_police.setHintingPreference(QFont::PreferNoHinting);
}

void Surface::setTaillePolice(double points) {
    if (points <= 0 || points == m_police.pointSizeF())
        return;
    m_police.setPointSizeF(points);
    // The metrics belong to the previous font and are rebuilt at the next measure; the width cache
    // needs no reset because it is keyed by size and weight.
    m_mesures.reset();
}

void Surface::setGras(bool gras) {
    if (gras == m_police.bold())
        return;
    m_police.setBold(gras);
    m_mesures.reset();
}

void Surface::ecrire(const QString& texte, bool finDeLigne) {
    const QString crlf = QStringLiteral("\r\n");
    qsizetype debut = 0;
    // "a\r\nb" writes a, ends the line, then writes b; a text ending in CR LF leaves an empty last
    // piece, which writes nothing.
    for (qsizetype fin; (fin = texte.indexOf(crlf, debut)) >= 0; debut = fin + crlf.size()) {
        ecrireLigne(texte.mid(debut, fin - debut));
        this->finDeLigne();
    }
    ecrireLigne(texte.mid(debut));
    if (finDeLigne)
        this->finDeLigne();
}

void Surface::ecrireLigne(const QString& ligne) {
    if (ligne.isEmpty())
        return;
    tracerTexte({m_x, m_y}, ligne);
    m_x += largeurTexte(ligne);
}

void Surface::finDeLigne() {
    m_x = 0;
    m_y += hauteurTexte(QString());
}

double Surface::largeurTexte(const QString& texte) const {
    // operator[] creates an empty table the first time a size and weight are met.
    QHash<QString, double>& connues = m_largeurs[{m_police.pointSizeF(), m_police.bold()}];
    const auto trouvee = connues.constFind(texte);
    if (trouvee != connues.cend())
        return *trouvee;
    // An advance of 1200 dots is 1200 × 25.4 / 1200 = 25.4 mm.
    const double largeur = mesures().horizontalAdvance(texte) * millimetresParPoint;
    connues.insert(texte, largeur);
    return largeur;
}

double Surface::hauteurTexte(const QString& texte) const {
    // An empty text still counts as one line, which is how callers get the height of a single
    // line.
    const qsizetype lignes = texte.count(QStringLiteral("\r\n")) + 1;
    return static_cast<double>(lignes) * mesures().lineSpacing() * millimetresParPoint;
}

const QFontMetricsF& Surface::mesures() const {
    if (!m_mesures)
        m_mesures.emplace(m_police, &appareilDeMesure());
    return *m_mesures;
}

void Surface::effacer() {
    effacerFeuille();
    m_x = 0;
    m_y = 0;
}

void Surface::nouvellePage() {
    feuilleSuivante();
    m_x = 0;
    m_y = 0;
}
