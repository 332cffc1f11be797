/*
 * Plays a Windows Metafile's records, in order, onto a QPainter. jouerMetafichier builds a
 * JoueurWmf, which hands each record to executer. State records change the current Etat (pen,
 * brush, font, colours, window origin and extent). Object records fill the lowest free slot of an
 * object table. Drawing records go on to dessiner, which draws in logical units through the world
 * transform that repere() builds. Bitmaps are decoded beforehand by imagesDuMetafichier, keyed by
 * record index, and image() finds them through m_index. Each SAVEDC pushes an Etat together with a
 * painter save, so RESTOREDC brings back both.
 */
#include "printing/joueurwmf.h"

#include "printing/imagewmf.h"
#include "printing/lecteurle.h"
#include "printing/objetswmf.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <set>
#include <variant>
#include <vector>

namespace {

// Record function numbers the player acts on; any other number falls through to dessiner's default
// and is skipped.
enum Fonction : quint16 {
    SAVEDC = 0x001E,
    CREATEPALETTE = 0x00F7,
    SETBKMODE = 0x0102,
    SETPOLYFILLMODE = 0x0106,
    RESTOREDC = 0x0127,
    SELECTOBJECT = 0x012D,
    SETTEXTALIGN = 0x012E,
    DIBCREATEPATTERNBRUSH = 0x0142,
    DELETEOBJECT = 0x01F0,
    CREATEPATTERNBRUSH = 0x01F9,
    SETBKCOLOR = 0x0201,
    SETTEXTCOLOR = 0x0209,
    SETWINDOWORG = 0x020B,
    SETWINDOWEXT = 0x020C,
    OFFSETWINDOWORG = 0x020F,
    LINETO = 0x0213,
    MOVETO = 0x0214,
    CREATEPENINDIRECT = 0x02FA,
    CREATEFONTINDIRECT = 0x02FB,
    CREATEBRUSHINDIRECT = 0x02FC,
    POLYGON = 0x0324,
    POLYLINE = 0x0325,
    INTERSECTCLIPRECT = 0x0416,
    ELLIPSE = 0x0418,
    RECTANGLE = 0x041B,
    TEXTOUT = 0x0521,
    POLYPOLYGON = 0x0538,
    ROUNDRECT = 0x061C,
    PATBLT = 0x061D,
    CREATEREGION = 0x06FF,
    ARC = 0x0817,
    PIE = 0x081A,
    CHORD = 0x0830,
    DIBBITBLT = 0x0940,
    EXTTEXTOUT = 0x0A32,
    DIBSTRETCHBLT = 0x0B41,
    STRETCHDIB = 0x0F43,
};

// TA_CENTER and TA_BASELINE each span two bits that include TA_RIGHT and TA_BOTTOM, so they are
// tested by equality after masking, and before the single-bit tests.
enum : quint16 {
    TA_UPDATECP = 0x0001,
    TA_RIGHT = 0x0002,
    TA_CENTER = 0x0006,
    TA_BOTTOM = 0x0008,
    TA_BASELINE = 0x0018,
};
constexpr quint16 OPAQUE = 2;
constexpr quint16 ETO_OPAQUE = 0x0002;
constexpr quint16 ETO_CLIPPED = 0x0004;
constexpr quint32 PATCOPY = 0x00F00021;
// Saves past this depth are dropped, which bounds m_pile.
constexpr int profondeurMaximale = 256;

// The blits carry a bitmap unless their record has the size of the bitmapless form.
bool avecImage(quint16 fonction, qsizetype taille) {
    // For DIBBITBLT, 0x0940 >> 8 is 9 and 9 * 2 is 18, so a record whose taille is 18 counts as
    // bitmapless; a STRETCHDIB record always counts as carrying one.
    return fonction == STRETCHDIB || taille != (fonction >> 8) * 2;
}

using Objet = std::variant<std::monostate, QPen, QBrush, PoliceWmf>;

// The state that SAVEDC pushes and RESTOREDC pops. Its origin and extent start as the bounding
// box, which makes the first repere() a plain scale onto the caller's transform.
struct Etat {
    QPen stylo{Qt::black, 0};
    QBrush pinceau{Qt::white};
    PoliceWmf police;
    QColor couleurTexte{Qt::black};
    QColor couleurFond{Qt::white};
    bool fondOpaque = true;
    quint16 alignement = 0;
    Qt::FillRule remplissage = Qt::OddEvenFill;
    QPointF origine;
    QSizeF etendue;
    QPointF position;
};

class JoueurWmf {
public:
    // m_base keeps the caller's transform so that every window change composes onto it. For
    // example, 1440 units an inch at 4 pixels a millimetre gives m_echelle = 25.4 * 4 / 1440 ≈
    // 0.0706. Every one of the nombreObjets slots starts free.
    JoueurWmf(const Metafichier& metafichier, const QHash<qsizetype, QImage>& images,
              QPainter& peintre, double pixelsParMm)
        : m_metafichier(metafichier), m_images(images), m_peintre(peintre),
          m_base(peintre.worldTransform()),
          m_echelle(25.4 * pixelsParMm / metafichier.unitesParPouce()),
          m_objets(static_cast<size_t>(metafichier.nombreObjets())) {
        for (int i = 0; i < metafichier.nombreObjets(); ++i)
            m_libres.insert(m_libres.end(), i);
        m_etat.origine = metafichier.cadre().topLeft();
        m_etat.etendue = metafichier.cadre().size();
    }

    // m_index is set before each record so that image() can find that record's decoded bitmap.
    void jouer() {
        m_peintre.save();
        m_peintre.setRenderHint(QPainter::Antialiasing);
        appliquerRepere();
        const auto& enregistrements = m_metafichier.enregistrements();
        for (qsizetype i = 0; i < enregistrements.size(); ++i) {
            m_index = i;
            const auto& enregistrement = enregistrements[i];
            // Each record gets a fresh reader, so a short record fails on its own and the next one
            // starts clean.
            LecteurLE parametres(m_metafichier.parametres(enregistrement));
            executer(enregistrement.fonction, parametres);
        }
        // Saves left open each made a painter save; undoing them keeps the painter balanced before
        // the final restore.
        while (!m_pile.empty())
            restaurer();
        m_peintre.restore();
    }

private:
    void executer(quint16 fonction, LecteurLE& p) {
        switch (fonction) {
        case SAVEDC:
            return sauver();
        case RESTOREDC:
            // The count is signed; restaurerJusqua reads a negative value as relative and a
            // positive one as absolute.
            return restaurerJusqua(p.s16());
        case SETBKMODE:
            m_etat.fondOpaque = p.u16() == OPAQUE;
            return;
        case SETBKCOLOR:
            m_etat.couleurFond = couleurWmf(p.u32());
            return;
        case SETTEXTCOLOR:
            m_etat.couleurTexte = couleurWmf(p.u32());
            return;
        case SETTEXTALIGN:
            m_etat.alignement = p.u16();
            return;
        case SETPOLYFILLMODE:
            // The value 2 selects the winding rule; any other value selects even-odd.
            m_etat.remplissage = p.u16() == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            return;
        case SETWINDOWORG:
            m_etat.origine = lirePoint(p);
            return appliquerRepere();
        case SETWINDOWEXT:
            return changerEtendue(lirePoint(p));
        case OFFSETWINDOWORG:
            m_etat.origine += lirePoint(p);
            return appliquerRepere();
        case CREATEPENINDIRECT:
            // The whole rest of the record goes to the decoder, which builds the object put into
            // the table.
            return creer(stylo(p.octets(p.reste())));
        case CREATEBRUSHINDIRECT:
            return creer(pinceau(p.octets(p.reste())));
        case CREATEFONTINDIRECT:
            return creer(police(p.octets(p.reste())));
        case CREATEPALETTE:
        case CREATEPATTERNBRUSH:
        case DIBCREATEPATTERNBRUSH:
        case CREATEREGION:
            // These objects cannot be used, yet each still takes a slot so that later slot numbers
            // match the writer's; selecting one changes nothing.
            return creer(std::monostate{});
        case SELECTOBJECT:
            return choisir(p.u16());
        case DELETEOBJECT:
            return supprimer(p.u16());
        default:
            return dessiner(fonction, p);
        }
    }

    void dessiner(quint16 fonction, LecteurLE& p) {
        switch (fonction) {
        case MOVETO:
            m_etat.position = lirePoint(p);
            return;
        case LINETO:
            return tracerLigne(lirePoint(p));
        case RECTANGLE:
            return formes([&](QRectF r) { m_peintre.drawRect(r); }, lireRectangle(p));
        case ELLIPSE:
            return formes([&](QRectF r) { m_peintre.drawEllipse(r); }, lireRectangle(p));
        case ROUNDRECT:
            return rectangleArrondi(p);
        case ARC:
        case PIE:
        case CHORD:
            return arc(fonction, p);
        case POLYGON:
        case POLYLINE:
            return polygone(fonction == POLYGON, p);
        case POLYPOLYGON:
            return polygones(p);
        case TEXTOUT:
            return texteSimple(p);
        case EXTTEXTOUT:
            return texteEtendu(p);
        case INTERSECTCLIPRECT:
            // The rectangle is in logical units, mapped by the current world transform and
            // intersected with the clip; a painter restore brings back the earlier clip.
            m_peintre.setClipRect(lireRectangle(p), Qt::IntersectClip);
            return;
        case PATBLT:
            return motif(p);
        case DIBBITBLT:
        case DIBSTRETCHBLT:
        case STRETCHDIB:
            return image(fonction, p);
        default:
            return;
        }
    }

    // Points are stored y first in the records of one point, x first in point lists.
    static QPointF lirePoint(LecteurLE& p) {
        const qreal y = p.s16();
        const qreal x = p.s16();
        return {x, y};
    }
    // The fields are read bottom, right, top, left; normalized() gives a positive size even when a
    // window flips an axis.
    static QRectF lireRectangle(LecteurLE& p) {
        const qreal bas = p.s16();
        const qreal droite = p.s16();
        const qreal haut = p.s16();
        const qreal gauche = p.s16();
        return QRectF(QPointF(gauche, haut), QPointF(droite, bas)).normalized();
    }
    static QPolygonF lirePoints(LecteurLE& p, int nombre) {
        // Each point takes two 2-byte values, so 3 points need 12 bytes. A negative count, or one
        // larger than the bytes left, gives an empty list and reads nothing.
        if (nombre < 0 || nombre * 4 > p.reste())
            return {};
        QPolygonF points;
        points.reserve(nombre);
        for (int i = 0; i < nombre; ++i) {
            // x is read in its own statement so that it is surely read before y.
            const qreal x = p.s16();
            points.append(QPointF(x, p.s16()));
        }
        return points;
    }

    void changerEtendue(QPointF etendue) {
        // A zero extent would divide by zero in repere(), so it leaves the window unchanged.
        if (etendue.x() == 0 || etendue.y() == 0)
            return;
        m_etat.etendue = QSizeF(etendue.x(), etendue.y());
        appliquerRepere();
    }

    // Logical units to the painter's: the window (origin and extent) is mapped onto the
    // bounding box, which stands at the painter's origin at its own size.
    QTransform repere() const {
        // With a box 1000 units wide, an extent of 2000 and m_echelle 0.1, sx is 0.05. The origin
        // is translated first, then scaled, then composed with m_base. A negative extent flips
        // that axis.
        const QRect cadre = m_metafichier.cadre();
        const qreal sx = m_echelle * cadre.width() / m_etat.etendue.width();
        const qreal sy = m_echelle * cadre.height() / m_etat.etendue.height();
        return QTransform::fromTranslate(-m_etat.origine.x(), -m_etat.origine.y()) *
               QTransform::fromScale(sx, sy) * m_base;
    }
    void appliquerRepere() { m_peintre.setWorldTransform(repere()); }

    // Lines and open shapes pass false, so they are never filled.
    void appliquerOutils(bool remplir) {
        m_peintre.setPen(m_etat.stylo);
        m_peintre.setBrush(remplir ? m_etat.pinceau : QBrush(Qt::NoBrush));
    }

    template <class Dessin> void formes(Dessin dessin, QRectF rectangle) {
        appliquerOutils(true);
        dessin(rectangle);
    }

    void tracerLigne(QPointF vers) {
        appliquerOutils(false);
        m_peintre.drawLine(m_etat.position, vers);
        m_etat.position = vers;
    }

    // The record holds the corner ellipse's height and width before the rectangle; Qt takes radii,
    // which are half of those.
    void rectangleArrondi(LecteurLE& p) {
        const qreal hauteur = p.s16();
        const qreal largeur = p.s16();
        const QRectF rectangle = lireRectangle(p);
        appliquerOutils(true);
        m_peintre.drawRoundedRect(rectangle, qAbs(largeur) / 2, qAbs(hauteur) / 2);
    }

    // Arcs run anticlockwise from the start radial to the end radial, as seen on the page.
    void arc(quint16 fonction, LecteurLE& p) {
        // The end point comes before the start point, and both come before the bounding rectangle.
        const QPointF fin = lirePoint(p);
        const QPointF debut = lirePoint(p);
        const QRectF rectangle = lireRectangle(p);
        const QTransform vers = m_peintre.worldTransform();
        const QRectF ecran = vers.mapRect(rectangle);
        // Weighting each component by the other axis's size treats the ellipse as a circle, and
        // negating y turns the painter's downward y into anticlockwise degrees. A point straight
        // above the centre gives 90.
        const auto angle = [&](QPointF point) {
            const QPointF v = vers.map(point) - ecran.center();
            return std::atan2(-v.y() * ecran.width(), v.x() * ecran.height()) * 180 / M_PI;
        };
        const qreal depart = angle(debut);
        qreal etendue = angle(fin) - depart;
        // A start of 300 and an end of 30 give -270 + 360 = 90. Equal ends give 360, a full
        // ellipse.
        if (etendue <= 0)
            etendue += 360;
        // Qt takes arc angles in sixteenths of a degree.
        const int a = qRound(depart * 16);
        const int e = qRound(etendue * 16);
        m_peintre.save();
        // ecran is already mapped, so the identity transform keeps the angles as computed even
        // when the window flips an axis.
        m_peintre.setWorldTransform(QTransform());
        appliquerOutils(fonction != ARC);
        if (fonction == ARC)
            m_peintre.drawArc(ecran, a, e);
        else if (fonction == PIE)
            m_peintre.drawPie(ecran, a, e);
        else
            m_peintre.drawChord(ecran, a, e);
        m_peintre.restore();
    }

    void polygone(bool ferme, LecteurLE& p) {
        // The count is read signed; a negative count yields no points.
        const QPolygonF points = lirePoints(p, p.s16());
        appliquerOutils(ferme);
        if (ferme)
            m_peintre.drawPolygon(points, m_etat.remplissage);
        else
            m_peintre.drawPolyline(points);
    }

    void polygones(LecteurLE& p) {
        const int nombre = p.u16();
        // The sizes take 2 bytes each; a count larger than the bytes left draws nothing.
        if (nombre * 2 > p.reste())
            return;
        std::vector<int> tailles(static_cast<size_t>(nombre));
        for (int& taille : tailles)
            taille = p.u16();
        QPainterPath chemin;
        chemin.setFillRule(m_etat.remplissage);
        for (const int taille : tailles) {
            const QPolygonF points = lirePoints(p, taille);
            // A polygon that is empty or cannot be read adds nothing to the path.
            if (points.isEmpty())
                continue;
            chemin.addPolygon(points);
            chemin.closeSubpath();
        }
        appliquerOutils(true);
        m_peintre.drawPath(chemin);
    }

    void texteSimple(LecteurLE& p) {
        const int longueur = p.s16();
        if (longueur <= 0)
            return;
        // The string is padded to an even length, e.g. 5 characters read 6 bytes, so the position
        // that follows is read from the right place.
        const QByteArrayView octets = p.octets((longueur + 1) / 2 * 2);
        const QPointF position = lirePoint(p);
        // ok() confirms that both the string and the position were present.
        if (p.ok())
            ecrireTexte(position, octets.first(longueur), std::nullopt);
    }

    void texteEtendu(LecteurLE& p) {
        const QPointF position = lirePoint(p);
        const int longueur = p.s16();
        const quint16 options = p.u16();
        std::optional<QRectF> rectangle;
        // The rectangle is read whenever either option is set, so the string that follows starts
        // at the right byte.
        if (options & (ETO_OPAQUE | ETO_CLIPPED))
            rectangle = lireRectangleInverse(p);
        // A negative length reads no bytes.
        const QByteArrayView octets = p.octets(qMax(0, longueur));
        if (p.ok())
            ecrireTexte(position, octets,
                        options & ETO_OPAQUE ? rectangle : std::optional<QRectF>());
    }
    // Reads left, top, right, bottom: the reverse of the order in lireRectangle.
    static QRectF lireRectangleInverse(LecteurLE& p) {
        const qreal gauche = p.s16();
        const qreal haut = p.s16();
        const qreal droite = p.s16();
        const qreal bas = p.s16();
        return QRectF(QPointF(gauche, haut), QPointF(droite, bas)).normalized();
    }

    // Text keeps its upright shape whatever the window's orientation: it is drawn at its
    // anchor with a plain scale, its size taken from the font's height in logical units.
    void ecrireTexte(QPointF ancre, QByteArrayView octets, std::optional<QRectF> fond) {
        const QTransform vers = m_peintre.worldTransform();
        // The ETO_OPAQUE rectangle is filled in logical units before the transform is replaced for
        // the text.
        if (fond)
            m_peintre.fillRect(*fond, m_etat.couleurFond);
        const bool suivre = m_etat.alignement & TA_UPDATECP;
        // With TA_UPDATECP set, the current position replaces the record's anchor.
        const QPointF point = vers.map(suivre ? m_etat.position : ancre);
        const QString texte = texteWmf(octets, m_etat.police.jeuCaracteres);
        // This is the length of the mapped unit y vector, so a flipped axis (m22 = -0.05) still
        // gives 0.05 and the font size stays positive.
        const qreal echelleY = std::hypot(vers.m12(), vers.m22());
        QFont fonte = policeQt(echelleY);
        const QFontMetricsF mesures(fonte, m_peintre.device());
        const qreal largeur = mesures.horizontalAdvance(texte);
        qreal dx = 0;
        // The TA_CENTER test comes first, because its bits contain TA_RIGHT.
        if ((m_etat.alignement & TA_CENTER) == TA_CENTER)
            dx = -largeur / 2;
        else if (m_etat.alignement & TA_RIGHT)
            dx = -largeur;
        // By default the anchor is the top, so the baseline moves down by the ascent; the
        // TA_BASELINE test comes first because its bits contain TA_BOTTOM.
        qreal dy = mesures.ascent();
        if ((m_etat.alignement & TA_BASELINE) == TA_BASELINE)
            dy = 0;
        else if (m_etat.alignement & TA_BOTTOM)
            dy = -mesures.descent();
        m_peintre.save();
        // Only a translation is kept so that the text stays upright. The escapement is in tenths
        // of a degree and is negated because Qt's rotate turns clockwise on screen.
        m_peintre.setWorldTransform(QTransform::fromTranslate(point.x(), point.y()));
        m_peintre.rotate(-m_etat.police.escapement / 10.0);
        m_peintre.setFont(fonte);
        // The opaque background box goes behind the text unless an ETO_OPAQUE rectangle was
        // already filled.
        if (m_etat.fondOpaque && !fond)
            m_peintre.fillRect(QRectF(dx, dy - mesures.ascent(), largeur, mesures.height()),
                               m_etat.couleurFond);
        m_peintre.setPen(m_etat.couleurTexte);
        m_peintre.drawText(QPointF(dx, dy), texte);
        m_peintre.restore();
        // The width is converted back to logical units through the horizontal scale: 50 pixels at
        // a scale of 0.05 advance the position 1000 units.
        if (suivre && echelleY > 0)
            m_etat.position.rx() += largeur / std::hypot(vers.m11(), vers.m21());
    }

    QFont policeQt(qreal echelle) const {
        const PoliceWmf& p = m_etat.police;
        QFont fonte(p.nom.isEmpty() ? QStringLiteral("Liberation Sans") : p.nom);
        // A positive height is the character cell, about 1.15 times the character height.
        const qreal hauteur = p.hauteur < 0 ? -p.hauteur : p.hauteur / 1.15;
        // A zero height becomes 12 units. At a scale of 0.05, 240 units give 12 pixels, which is 9
        // points at 96 dpi.
        const qreal pixels = (hauteur == 0 ? 12 : hauteur) * echelle;
        fonte.setPointSizeF(qMax(0.1, pixels * 72 / m_peintre.device()->logicalDpiY()));
        // A weight of 0 means the normal 400; any other weight is clamped to 100 to 900.
        fonte.setWeight(
            static_cast<QFont::Weight>(p.graisse == 0 ? 400 : qBound(100, p.graisse, 900)));
        fonte.setItalic(p.italique);
        fonte.setUnderline(p.souligne);
        fonte.setStrikeOut(p.barre);
        return fonte;
    }

    // The parameters are read as height, width, y, x; only PATCOPY paints, with the current brush.
    void motif(LecteurLE& p) {
        const quint32 rop = p.u32();
        const qreal hauteur = p.s16();
        const qreal largeur = p.s16();
        const qreal y = p.s16();
        const qreal x = p.s16();
        if (p.ok() && rop == PATCOPY)
            m_peintre.fillRect(QRectF(x, y, largeur, hauteur).normalized(), m_etat.pinceau);
    }

    void image(quint16 fonction, LecteurLE& p) {
        // No decoded picture for this record index, whether it is bitmapless or failed to decode,
        // means nothing is drawn.
        const auto trouvee = m_images.constFind(m_index);
        if (trouvee == m_images.cend())
            return;
        p.u32(); // the raster operation: the picture is copied
        QRectF source;
        QRectF cible;
        // DIBBITBLT gives the source origin, the size, then the target origin; the target keeps
        // the source size, so nothing is stretched.
        if (fonction == DIBBITBLT) {
            const QPointF origine = lirePoint(p);
            const QPointF taille = lirePoint(p);
            source = QRectF(origine, QSizeF(taille.x(), taille.y()));
            cible = QRectF(lirePoint(p), source.size());
        } else {
            if (fonction == STRETCHDIB)
                p.u16(); // colour usage
            // The stretching forms give the source size and origin, then the target size and
            // origin.
            const QPointF tailleSource = lirePoint(p);
            source = QRectF(lirePoint(p), QSizeF(tailleSource.x(), tailleSource.y()));
            const QPointF tailleCible = lirePoint(p);
            cible = QRectF(lirePoint(p), QSizeF(tailleCible.x(), tailleCible.y()));
        }
        // The bitmap's own rows run upwards: a source y counts from its bottom row.
        if (fonction == STRETCHDIB)
            source.moveTop(trouvee->height() - source.bottom());
        // The source is cut to the picture's bounds; an empty result draws nothing.
        source = source.normalized() & QRectF(trouvee->rect());
        if (p.ok() && !source.isEmpty())
            m_peintre.drawImage(cible.normalized(), *trouvee, source);
    }

    // Takes the lowest free slot; when the table is full, the object is dropped.
    void creer(Objet objet) {
        if (m_libres.empty())
            return;
        const int place = *m_libres.begin();
        m_libres.erase(m_libres.begin());
        m_objets[static_cast<size_t>(place)] = std::move(objet);
    }
    // A slot past the table is ignored, and selecting an empty or unusable slot leaves the state
    // as it is.
    void choisir(quint16 place) {
        if (place >= m_objets.size())
            return;
        const Objet& objet = m_objets[place];
        if (const auto* stylo = std::get_if<QPen>(&objet))
            m_etat.stylo = *stylo;
        else if (const auto* pinceau = std::get_if<QBrush>(&objet))
            m_etat.pinceau = *pinceau;
        else if (const auto* police = std::get_if<PoliceWmf>(&objet))
            m_etat.police = *police;
    }
    // A deleted object stays in use where it is selected, as the metafile's writer expects.
    void supprimer(quint16 place) {
        // Deleting a slot that is out of range or already free does nothing.
        if (place >= m_objets.size() || m_libres.contains(place))
            return;
        m_objets[place] = std::monostate{};
        m_libres.insert(place);
    }

    // The Etat push is paired with a painter save so that clip and transform come back together
    // with the state.
    void sauver() {
        if (m_pile.size() >= profondeurMaximale)
            return;
        m_pile.push_back(m_etat);
        m_peintre.save();
    }
    void restaurer() {
        // Callers make sure the stack is not empty: jouer loops on it and restaurerJusqua checks
        // its target.
        m_etat = m_pile.back();
        m_pile.pop_back();
        m_peintre.restore();
    }
    // A negative count goes back that many saves; a positive one is the save's number.
    void restaurerJusqua(int numero) {
        // At depth 3, -1 gives a target of 2 (one restore) and 1 gives a target of 0 (three
        // restores). 0, or -4, gives a target out of range, which is ignored.
        const qsizetype profondeur = static_cast<qsizetype>(m_pile.size());
        const qsizetype cible = numero < 0 ? profondeur + numero : numero - 1;
        if (cible < 0 || cible >= profondeur)
            return;
        while (static_cast<qsizetype>(m_pile.size()) > cible)
            restaurer();
    }

    const Metafichier& m_metafichier;
    const QHash<qsizetype, QImage>& m_images;
    QPainter& m_peintre;
    QTransform m_base;
    qreal m_echelle;
    std::vector<Objet> m_objets;
    // The set is ordered, so creer always takes the lowest free slot.
    std::set<int> m_libres;
    std::vector<Etat> m_pile;
    Etat m_etat;
    // Index of the record being played, used by image() to find its picture.
    qsizetype m_index = 0;
};

} // namespace

QHash<qsizetype, QImage> imagesDuMetafichier(const Metafichier& metafichier) {
    QHash<qsizetype, QImage> images;
    const auto& enregistrements = metafichier.enregistrements();
    for (qsizetype i = 0; i < enregistrements.size(); ++i) {
        const auto& enregistrement = enregistrements[i];
        const quint16 f = enregistrement.fonction;
        if (f != DIBBITBLT && f != DIBSTRETCHBLT && f != STRETCHDIB)
            continue;
        if (!avecImage(f, enregistrement.taille))
            continue;
        // This many fixed parameter bytes come before the bitmap; parameters no longer than that
        // hold no bitmap.
        const qsizetype entete = f == DIBBITBLT ? 16 : f == STRETCHDIB ? 22 : 20;
        const QByteArrayView parametres = metafichier.parametres(enregistrement);
        if (parametres.size() <= entete)
            continue;
        const QImage image = imageDib(parametres.sliced(entete));
        if (!image.isNull())
            images.insert(i, image);
    }
    return images;
}

void jouerMetafichier(const Metafichier& metafichier, const QHash<qsizetype, QImage>& images,
                      QPainter& peintre, double pixelsParMm) {
    // The player holds references to its arguments only for the length of this call.
    JoueurWmf(metafichier, images, peintre, pixelsParMm).jouer();
}
