#pragma once

#include "printing/entete.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QString>
#include <optional>
#include <utility>

// A sheet drawn on through a text cursor, as the invoice is composed: a position in
// millimetres from the top-left corner of the sheet, a current font (the body font given at
// creation, of which only the size in points and the bold flag change), texts written at the
// cursor, filled boxes and outlines. Texts are measured at one fixed resolution whatever
// the device, so the preview, the printer and a PDF lay out every page identically.
class Surface {
public:
    explicit Surface(const QFont& policeCorps);
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }

    double taillePolice() const { return m_police.pointSizeF(); }
    void setTaillePolice(double points);
    bool gras() const { return m_police.bold(); }
    void setGras(bool gras);
    const QFont& police() const { return m_police; }

    // Writes `texte` with its top-left corner at the cursor and moves x to its end. A CR LF
    // inside the text acts as a line end, and so does `finDeLigne` after it: y moves down by
    // one line of the current font and x goes back to 0.
    void ecrire(const QString& texte, bool finDeLigne);

    // Width and height of a text in the current font, in millimetres; the height is one
    // line of the font for each line of the text.
    double largeurTexte(const QString& texte) const;
    double hauteurTexte(const QString& texte) const;

    // A box filled with `couleur` between two corners in millimetres; when both corners
    // have the same y it is a horizontal line.
    virtual void boitePleine(QPointF coin1, QPointF coin2, const QColor& couleur) = 0;
    // The outline of the box between two corners.
    virtual void contour(QPointF coin1, QPointF coin2, const QColor& couleur) = 0;
    // The letterhead at (0, 0) at its own size.
    virtual void dessinerEntete(const EnTete& entete) = 0;

    // Clears the sheet and puts the cursor back at (0, 0). A printed sheet cannot be
    // cleared: on a printer only the cursor moves.
    void effacer();
    virtual bool estImprimante() const = 0;
    // Starts a new sheet (printer only); the cursor goes back to (0, 0).
    void nouvellePage();

    // The thickness of a line drawn by a filled box whose corners have the same y.
    static constexpr double epaisseurTrait = 0.2;

protected:
    // Draws `texte` (one line) with its top-left corner at `position`, in the current font.
    virtual void tracerTexte(QPointF position, const QString& texte) = 0;
    virtual void effacerFeuille() = 0;
    virtual void feuilleSuivante() = 0;

private:
    void ecrireLigne(const QString& ligne);
    void finDeLigne();
    const QFontMetricsF& mesures() const;

    QFont m_police;
    double m_x = 0;
    double m_y = 0;
    mutable std::optional<QFontMetricsF> m_mesures;
    // Widths already measured, by size and weight: an invoice repeats its prices,
    // quantities and products on every page.
    mutable QHash<std::pair<double, bool>, QHash<QString, double>> m_largeurs;
};
