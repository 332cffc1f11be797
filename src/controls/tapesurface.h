#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;
class QRect;

// The persistent drawing surface of the receipt tape. Every text is drawn once, where it
// lands, and never again. A tape may hold tens of thousands of texts, far taller than any
// single image should be, so the surface is a column of fixed-height tiles: the newest
// few tiles stay as plain images (all drawing happens at the bottom), older ones are kept
// zlib-compressed (a tile of dark text on light paper shrinks to a few kilobytes) and are
// unpacked only for the moment they are painted on screen. Memory stays small and an
// append costs the same however long the tape is.
// A text lands below the part of the strip on show (the tape scrolls it into view
// afterwards), so it is only noted when given and drawn when the surface is next painted,
// or once a few texts wait: the till's product press does not pay for the drawing.
// Packing a tile takes a few milliseconds; painting leaves it to the strip, which packs
// once the event loop is free again, so no key press pays for that either.
class TapeSurface {
public:
    static constexpr int TileHeight = 256;
    static constexpr int UnpackedTiles = 4;

    // Paper colour of new tiles, and width of the tiles created from now on; drawing is
    // cut at the width in force when it happens.
    void setBackground(const QColor& couleur) { m_background = couleur; }
    void setWidth(int largeur);

    // Logical height: what is drawn below it is lost; the band it adds shows the paper.
    int height() const { return m_height; }
    void setHeight(int hauteur) { m_height = hauteur; }

    // Erases everything drawn.
    void clear();

    // Draws `texte` with its first line at `position` (top-left) and each further line,
    // after a line break, one font line lower at the left edge.
    void drawText(QPoint position, const QString& texte, const QFont& police,
                  const QColor& couleur);

    // Draws the texts still waiting.
    void drawPending();

    // Whether tiles above the newest few are still plain images, and packs them.
    bool hasTilesToPack() const;
    void packOldTiles();

    // Paints the part of the surface inside `zone` at the painter's origin.
    void paint(QPainter& painter, const QRect& zone);

    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    int unpackedTileCount() const;
    qsizetype packedBytes() const;

private:
    struct Tile {
        int width = 0;
        QImage image;      // null while packed
        QByteArray packed; // empty while unpacked
    };

    // A text as given, with the limits in force when it was given.
    struct Text {
        QPoint position;
        QString texte;
        QFont police;
        QColor couleur;
        int width = 0;
        int height = 0;
    };
    static constexpr std::size_t MaxPending = 64;

    void drawAndPack();
    void draw(const Text& text);
    QImage& unpackedTile(int index);
    QImage tileImage(const Tile& tile) const;

    std::vector<Tile> m_tiles;
    std::vector<Text> m_pending;
    std::size_t m_firstUnpacked = 0;
    QColor m_background = Qt::white;
    int m_width = 0;
    int m_height = 0;
};
