#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

class QFont;
class QPainter;
class QPoint;
class QRect;
class QString;

// The persistent drawing surface of the receipt tape. Every text is drawn once, where it
// lands, and never again. A tape may hold tens of thousands of texts, far taller than any
// single image should be, so the surface is a column of fixed-height tiles: the newest
// few tiles stay as plain images (all drawing happens at the bottom), older ones are kept
// zlib-compressed (a tile of dark text on light paper shrinks to a few kilobytes) and are
// unpacked only for the moment they are painted on screen. Memory stays small and an
// append costs the same however long the tape is.
class TapeSurface {
public:
    static constexpr int TileHeight = 256;
    static constexpr int UnpackedTiles = 4;

    // Paper colour of new tiles, and width of the tiles created from now on; drawing is
    // cut at the width in force when it happens.
    void setBackground(const QColor& couleur) { m_background = couleur; }
    void setWidth(int largeur) { m_width = largeur; }

    // Logical height: what is drawn below it is lost; the band it adds shows the paper.
    int height() const { return m_height; }
    void setHeight(int hauteur) { m_height = hauteur; }

    // Erases everything drawn.
    void clear();

    // Draws `texte` with its first line at `position` (top-left) and each further line,
    // after a line break, one font line lower at the left edge.
    void drawText(QPoint position, const QString& texte, const QFont& police,
                  const QColor& couleur);

    // Paints the part of the surface inside `zone` at the painter's origin.
    void paint(QPainter& painter, const QRect& zone) const;

    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    int unpackedTileCount() const;
    qsizetype packedBytes() const;

private:
    struct Tile {
        int width = 0;
        QImage image;      // null while packed
        QByteArray packed; // empty while unpacked
    };

    QImage& unpackedTile(int index);
    QImage tileImage(const Tile& tile) const;
    void packOldTiles();

    std::vector<Tile> m_tiles;
    std::size_t m_firstUnpacked = 0;
    QColor m_background = Qt::white;
    int m_width = 0;
    int m_height = 0;
};
