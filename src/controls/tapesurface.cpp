/*
 * Keeps the tape's drawing in fixed-height tiles. drawText queues a text with the width and height
 * in force, drawPending renders the queued texts into the tiles they cross, and paint copies the
 * tiles under the exposed zone. unpackedTile creates tiles on demand and unpacks old ones, moving
 * m_firstUnpacked back. packOldTiles compresses each tile from m_firstUnpacked up to the newest
 * UnpackedTiles.
 */
#include "controls/tapesurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// No more bytes are copied than the image holds: a tile 300 wide holds 300 × 4 × 256 = 307200
// bytes.
QImage unpack(int width, const QByteArray& packed) {
    const QByteArray bytes = qUncompress(packed);
    QImage image(width, TapeSurface::TileHeight, QImage::Format_RGB32);
    std::memcpy(image.bits(), bytes.constData(),
                std::min<std::size_t>(bytes.size(), image.sizeInBytes()));
    return image;
}

// fromRawData borrows the pixels without copying, and qCompress reads them at once.
QByteArray pack(const QImage& image) {
    return qCompress(QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()),
                                             image.sizeInBytes()));
}

} // namespace

// Pending texts are drawn while m_width still holds the old width, so the tiles they create match
// the width their clip was taken with.
void TapeSurface::setWidth(int largeur) {
    if (largeur != m_width)
        drawAndPack();
    m_width = largeur;
}

void TapeSurface::clear() {
    m_pending.clear();
    m_tiles.clear();
    m_firstUnpacked = 0;
}

void TapeSurface::drawText(QPoint position, const QString& texte, const QFont& police,
                           const QColor& couleur) {
    m_pending.push_back(Text{position, texte, police, couleur, m_width, m_height});
    if (m_pending.size() >= MaxPending)
        drawAndPack();
}

void TapeSurface::drawPending() {
    for (const Text& text : m_pending)
        draw(text);
    m_pending.clear();
}

// Drawing that no painting asked for (a hidden tape, a change of width) keeps the memory
// bound at once.
void TapeSurface::drawAndPack() {
    drawPending();
    packOldTiles();
}

// Example: top 500, two lines of spacing 13 and height 530 give a bottom of 526 and a last row of
// 525. Tiles 1 and 2 each get the whole text, shifted up by 256 per tile index and cut to the
// text's own width and height.
void TapeSurface::draw(const Text& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = text.texte.split(lineBreak);
    const QFontMetrics metrics(text.police);
    const int top = text.position.y();
    const int bottom = top + metrics.lineSpacing() * static_cast<int>(lines.size());
    const int last = std::min(bottom, text.height) - 1;
    for (int index = std::max(0, top) / TileHeight; index <= last / TileHeight; ++index) {
        QImage& tile = unpackedTile(index);
        QPainter painter(&tile);
        painter.translate(0, -index * TileHeight);
        painter.setClipRect(0, 0, text.width, text.height);
        painter.setFont(text.police);
        painter.setPen(text.couleur);
        int x = text.position.x();
        int y = top + metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(x, y, line);
            x = 0;
            y += metrics.lineSpacing();
        }
    }
}

void TapeSurface::paint(QPainter& painter, const QRect& zone) {
    drawPending();
    const int first = std::max(0, zone.top()) / TileHeight;
    // Tiles not yet created are skipped, leaving the strip's own background. A packed tile is
    // unpacked into a copy for this painting only.
    const int last = std::min(zone.bottom(), m_height - 1) / TileHeight;
    for (int index = first; index <= last && index < tileCount(); ++index)
        painter.drawImage(QPoint(0, index * TileHeight), tileImage(m_tiles[index]));
}

int TapeSurface::unpackedTileCount() const {
    return static_cast<int>(std::count_if(m_tiles.begin(), m_tiles.end(),
                                          [](const Tile& tile) { return !tile.image.isNull(); }));
}

qsizetype TapeSurface::packedBytes() const {
    qsizetype total = 0;
    for (const Tile& tile : m_tiles)
        total += tile.packed.size();
    return total;
}

QImage& TapeSurface::unpackedTile(int index) {
    while (tileCount() <= index) {
        Tile tile{std::max(1, m_width), QImage(), QByteArray()};
        tile.image = QImage(tile.width, TileHeight, QImage::Format_RGB32);
        tile.image.fill(m_background);
        m_tiles.push_back(std::move(tile));
    }
    Tile& tile = m_tiles[index];
    // A packed tile drawn on again stays unpacked, and m_firstUnpacked moves back so that
    // packOldTiles packs it again once it is old.
    if (tile.image.isNull()) {
        tile.image = unpack(tile.width, tile.packed);
        tile.packed.clear();
        m_firstUnpacked = std::min(m_firstUnpacked, static_cast<std::size_t>(index));
    }
    return tile.image;
}

QImage TapeSurface::tileImage(const Tile& tile) const {
    return tile.image.isNull() ? unpack(tile.width, tile.packed) : tile.image;
}

bool TapeSurface::hasTilesToPack() const {
    return m_firstUnpacked + UnpackedTiles < m_tiles.size();
}

void TapeSurface::packOldTiles() {
    // Example: ten tiles with m_firstUnpacked 0 pack tiles 0 to 5 and stop at 6, leaving tiles 6
    // to 9 plain. Tiles already packed are passed over.
    for (; m_firstUnpacked + UnpackedTiles < m_tiles.size(); ++m_firstUnpacked) {
        Tile& tile = m_tiles[m_firstUnpacked];
        if (tile.image.isNull())
            continue;
        tile.packed = pack(tile.image);
        tile.image = QImage();
    }
}
