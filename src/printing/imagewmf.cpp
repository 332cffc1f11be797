/*
 * Turns a device-independent bitmap carried in a metafile record into a QImage. Its header is
 * checked against the record's size, a 14-byte BMP file header is put in front, and Qt's BMP
 * reader decodes the result. `lireEntete` accepts core and info-style headers, and `tailleTable`
 * finds where the pixels start. `imageDib` refuses any bitmap whose rows would run past the
 * record.
 */
#include "printing/imagewmf.h"

#include "printing/lecteurle.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <optional>

namespace {

constexpr qint64 pixelsMaximum = 64LL * 1024 * 1024;
constexpr quint32 BI_RGB = 0;
constexpr quint32 BI_BITFIELDS = 3;
constexpr quint32 tailleEnteteCore = 12;
constexpr quint32 tailleEnteteInfo = 40;

struct EnteteDib {
    quint32 taille = 0;
    qint64 largeur = 0;
    qint64 hauteur = 0;
    int bits = 0;
    quint32 compression = BI_RGB;
    quint32 couleursUtilisees = 0;
};

std::optional<EnteteDib> lireEntete(QByteArrayView dib) {
    LecteurLE lecteur(dib);
    EnteteDib entete;
    entete.taille = lecteur.u32();
    // The 12-byte core header stores its width and height on 16 bits.
    if (entete.taille == tailleEnteteCore) {
        entete.largeur = lecteur.u16();
        entete.hauteur = lecteur.u16();
        lecteur.u16(); // planes
        entete.bits = lecteur.u16();
    } else if (entete.taille >= tailleEnteteInfo && entete.taille <= 124) {
        entete.largeur = static_cast<qint32>(lecteur.u32());
        entete.hauteur = static_cast<qint32>(lecteur.u32());
        lecteur.u16(); // planes
        entete.bits = lecteur.u16();
        entete.compression = lecteur.u32();
        lecteur.sauter(12); // image size and resolution
        entete.couleursUtilisees = lecteur.u32();
    } else {
        return std::nullopt;
    }
    // A negative height is kept, since in BMP it means rows run top-down. A zero height or a
    // non-positive width is refused.
    if (!lecteur.ok() || entete.largeur <= 0 || entete.hauteur == 0)
        return std::nullopt;
    if (entete.largeur * qAbs(entete.hauteur) > pixelsMaximum)
        return std::nullopt;
    return entete;
}

// Bytes of the colour table and masks that stand between the header and the pixels.
qint64 tailleTable(const EnteteDib& entete) {
    const qint64 parCouleur = entete.taille == tailleEnteteCore ? 3 : 4;
    qint64 couleurs = entete.couleursUtilisees;
    // For example, 8 bits with no count given means 256 colours, so 256 × 4 = 1024 bytes of table.
    if (couleurs == 0 && entete.bits <= 8)
        couleurs = qint64(1) << entete.bits;
    qint64 masques = 0;
    // Only the bare 40-byte header keeps its three bit-field masks after it, as 12 extra bytes.
    if (entete.compression == BI_BITFIELDS && entete.taille == tailleEnteteInfo)
        masques = 12;
    return couleurs * parCouleur + masques;
}

} // namespace

QImage imageDib(QByteArrayView dib) {
    const std::optional<EnteteDib> entete = lireEntete(dib);
    // A colour count above 65536 is refused, so the table size stays bounded.
    if (!entete || entete->couleursUtilisees > 256 * 256)
        return {};
    const qint64 debutPixels = entete->taille + tailleTable(*entete);
    // Uncompressed rows are padded to four bytes; all of them must be in the record.
    if (entete->compression == BI_RGB || entete->compression == BI_BITFIELDS) {
        // For example, a row 10 pixels wide at 24 bits needs (240 + 31) / 32 × 4 = 32 bytes. With
        // compressed data, only the header and table are checked.
        const qint64 ligne = (entete->largeur * entete->bits + 31) / 32 * 4;
        if (debutPixels + ligne * qAbs(entete->hauteur) > dib.size())
            return {};
    } else if (debutPixels > dib.size()) {
        return {};
    }
    QByteArray fichier;
    QDataStream flux(&fichier, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    flux.writeRawData("BM", 2);
    // The header holds the file size, a reserved zero, and the offset of the pixels from the start
    // of the file, which is the 14-byte header plus the header and table.
    flux << static_cast<quint32>(14 + dib.size()) << quint32(0)
         << static_cast<quint32>(14 + debutPixels);
    flux.writeRawData(dib.data(), static_cast<int>(dib.size()));
    QBuffer tampon(&fichier);
    QImageReader lecteur(&tampon, "bmp");
    return lecteur.read();
}
