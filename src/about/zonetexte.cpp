/*
 * Shows written text in a QTextDocument drawn inside a widget, and keeps a plain copy of it with
 * one colour per character for reading back. Print splits each text at caractereMarque and puts an
 * object character in place of each one. MarqueManquante, registered for typeMarque, sizes these
 * characters and paints each as glyph 0 of its font. paintEvent lays the document out at the
 * widget's width and moves it up by any overflow, so the last lines stay in view.
 */
#include "about/zonetexte.h"

#include "about/requetemiseajour.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextObjectInterface>

namespace {

// An object type in Qt's user range, linking the inserted object characters to MarqueManquante.
constexpr int typeMarque = QTextFormat::UserObject + 1;

// The font's missing-character mark (its glyph 0), drawn in the text's colour on the
// line's baseline.
class MarqueManquante : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    // The width is glyph 0's advance and the height the font's ascent, so the mark stands on the
    // baseline like a letter.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const QFont police = format.toCharFormat().font();
        return {avance(police), QFontMetricsF(police).ascent()};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const QTextCharFormat caractere = format.toCharFormat();
        QGlyphRun glyphe;
        glyphe.setRawFont(QRawFont::fromFont(caractere.font()));
        glyphe.setGlyphIndexes({0});
        glyphe.setPositions({QPointF(0, 0)});
        // The pen change is saved and restored so it does not carry over to the rest of the text.
        painter->save();
        painter->setPen(caractere.foreground().color());
        // The rect's height is the ascent, so its bottom is the baseline, where the glyph run's
        // origin goes.
        painter->drawGlyphRun(rect.bottomLeft(), glyphe);
        painter->restore();
    }

private:
    static qreal avance(const QFont& police) {
        const QList<QPointF> avances = QRawFont::fromFont(police).advancesForGlyphIndexes({0});
        // A font that gives no advance yields a mark of zero width.
        return avances.isEmpty() ? 0 : avances.first().x();
    }
};

} // namespace

ZoneTexte::ZoneTexte(QWidget* parent)
    : QWidget(parent), m_curseur(&m_document), m_couleur(Qt::black) {
    m_document.setDocumentMargin(2);
    // The handler is parented to this widget, which owns it.
    m_document.documentLayout()->registerHandler(typeMarque, new MarqueManquante(this));
    // The background is filled automatically because paintEvent draws only the text.
    setAutoFillBackground(true);
}

ZoneTexte::~ZoneTexte() = default;

void ZoneTexte::Cls() {
    m_document.clear();
    // A new cursor at the start of the emptied document.
    m_curseur = QTextCursor(&m_document);
    // The plain copy and its colours are emptied with the document, keeping one colour per
    // character.
    m_texte.clear();
    m_couleurs.clear();
    update();
}

QTextCharFormat ZoneTexte::format() const {
    QTextCharFormat resultat;
    QFont police = font();
    police.setBold(m_gras);
    resultat.setFont(police);
    resultat.setForeground(m_couleur);
    return resultat;
}

void ZoneTexte::Print(const QString& texte, bool finLigne) {
    const QTextCharFormat courant = format();
    QTextCharFormat marque = courant;
    marque.setObjectType(typeMarque);
    // "a" U+0081 "b" splits into "a" and "b": "a", one object, then "b"; a lone U+0081 gives two
    // empty pieces and so one object only.
    const QStringList morceaux = texte.split(QChar(caractereMarque));
    for (qsizetype i = 0; i < morceaux.size(); ++i) {
        if (i > 0)
            m_curseur.insertText(QString(QChar::ObjectReplacementCharacter), marque);
        if (!morceaux.at(i).isEmpty())
            m_curseur.insertText(morceaux.at(i), courant);
    }
    if (finLigne)
        m_curseur.insertBlock();
    // The plain copy keeps each U+0081 as written, so positions in texte() match the text passed
    // in.
    m_texte += texte;
    if (finLigne)
        m_texte += QLatin1Char('\n');
    // Every new character, the "\n" included, takes the current colour: writing "ok" with a line
    // end adds three entries.
    while (m_couleurs.size() < m_texte.size())
        m_couleurs.append(m_couleur);
    update();
}

QColor ZoneTexte::couleurA(qsizetype position) const {
    // A position out of range gives a default, invalid QColor.
    return m_couleurs.value(position);
}

void ZoneTexte::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The width is set at each paint so that wrapping follows resizes.
    m_document.setTextWidth(width());
    // A document 500 high in a widget 300 high is moved up by 200, which leaves its last lines in
    // view.
    const qreal depassement = m_document.size().height() - height();
    if (depassement > 0)
        painter.translate(0, -depassement);
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.palette = palette();
    m_document.documentLayout()->draw(&painter, contexte);
}

#include "zonetexte.moc"
