/*
 * Turns the parameter bytes of metafile pen, brush and font records into QPen, QBrush and
 * PoliceWmf values, and turns metafile texts into strings. Each reader walks its record's fixed
 * little-endian layout with LecteurLE, skipping the fields it does not use, and maps the style
 * codes through the helpers in the anonymous namespace. Codes these helpers do not list fall back
 * to a solid pen, a solid fill or a plain coloured brush.
 */
#include "printing/objetswmf.h"

#include "core/decodagetexte.h"
#include "printing/lecteurle.h"

#include <array>

namespace {

enum : quint16 {
    PS_DASH = 1,
    PS_DOT = 2,
    PS_DASHDOT = 3,
    PS_DASHDOTDOT = 4,
    PS_NULL = 5,
    PS_STYLE_MASK = 0x000F,
    PS_ENDCAP_MASK = 0x0F00,
    PS_ENDCAP_SQUARE = 0x0100,
    PS_ENDCAP_FLAT = 0x0200,
    PS_JOIN_MASK = 0xF000,
    PS_JOIN_BEVEL = 0x1000,
    PS_JOIN_MITER = 0x2000,
};
enum : quint16 { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum : int { SYMBOL_CHARSET = 2 };

Qt::PenStyle styleTrait(quint16 style) {
    // Only the low four bits name the dash pattern; stylo masks the cap and join bits out
    // separately. A code of 0, or any above 5, draws a solid line.
    switch (style & PS_STYLE_MASK) {
    case PS_DASH:
        return Qt::DashLine;
    case PS_DOT:
        return Qt::DotLine;
    case PS_DASHDOT:
        return Qt::DashDotLine;
    case PS_DASHDOTDOT:
        return Qt::DashDotDotLine;
    case PS_NULL:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle hachure(quint16 hachure) {
    static constexpr std::array styles{Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                       Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    // Hatch codes 0 to 5 index the table; any other code gives a plain solid fill.
    return hachure < styles.size() ? styles[hachure] : Qt::SolidPattern;
}

} // namespace

QColor couleurWmf(quint32 colorref) {
    // The low byte is red, the next green, the third blue, and the top byte is ignored: 0x00FF8000
    // gives red 0, green 128, blue 255.
    return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF);
}

QPen stylo(QByteArrayView parametres) {
    LecteurLE lecteur(parametres);
    const quint16 style = lecteur.u16();
    const int largeur = lecteur.s16();
    lecteur.s16(); // the height of the width point is not used
    const QColor couleur = couleurWmf(lecteur.u32());
    // A negative width becomes 0, which Qt draws as a one-pixel cosmetic pen.
    QPen pen(couleur, qMax(0, largeur), styleTrait(style));
    // Example: style 0x2201 gives a dashed line (low nibble 1) with flat caps (0x0200) and mitred
    // joins (0x2000); with neither cap nor join bits set, both are round.
    switch (style & PS_ENDCAP_MASK) {
    case PS_ENDCAP_SQUARE:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case PS_ENDCAP_FLAT:
        pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        pen.setCapStyle(Qt::RoundCap);
    }
    switch (style & PS_JOIN_MASK) {
    case PS_JOIN_BEVEL:
        pen.setJoinStyle(Qt::BevelJoin);
        break;
    case PS_JOIN_MITER:
        pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

QBrush pinceau(QByteArrayView parametres) {
    LecteurLE lecteur(parametres);
    const quint16 style = lecteur.u16();
    const QColor couleur = couleurWmf(lecteur.u32());
    const quint16 motif = lecteur.u16();
    switch (style) {
    case BS_SOLID:
        return QBrush(couleur);
    case BS_HATCHED:
        return QBrush(couleur, hachure(motif));
    case BS_NULL:
        return Qt::NoBrush;
    default: // patterns of bitmaps come from their own records
        return QBrush(couleur);
    }
}

PoliceWmf police(QByteArrayView parametres) {
    LecteurLE lecteur(parametres);
    PoliceWmf police;
    police.hauteur = lecteur.s16();
    lecteur.s16(); // average width
    police.escapement = lecteur.s16();
    lecteur.s16(); // orientation
    police.graisse = lecteur.s16();
    police.italique = lecteur.u8() != 0;
    police.souligne = lecteur.u8() != 0;
    police.barre = lecteur.u8() != 0;
    police.jeuCaracteres = lecteur.u8();
    lecteur.sauter(4); // precisions, quality, pitch and family
    // The face name takes at most 32 bytes, fewer when the record is shorter, and stops at the
    // first NUL; without one the whole field is the name.
    const QByteArrayView nom = lecteur.octets(qMin<qsizetype>(32, lecteur.reste()));
    const qsizetype fin = nom.indexOf('\0');
    police.nom = QString::fromLatin1(fin < 0 ? nom : nom.first(fin));
    return police;
}

// A symbol font's glyphs are named by their byte codes as they are.
QString texteWmf(QByteArrayView octets, int jeuCaracteres) {
    // Latin-1 maps each byte to the code point of the same value, so no byte is lost or merged.
    return jeuCaracteres == SYMBOL_CHARSET ? QString::fromLatin1(octets) : decoderTexte(octets);
}
