/*
 * Tests how Windows metafiles used as invoice letterheads are read and drawn, and how EnTete falls
 * back to SVG and PNG. Fixture files show that real drawings come out at their own size and
 * colours, sampled at millimetre positions on an image painted at 96 dpi. metafichier() builds
 * files record by record so that damaged or abusive content can be tried. The reader must refuse a
 * broken file whole, and the player must skip bad records without leaving the painter changed.
 */
#include "printing/entete.h"
#include "printing/joueurwmf.h"
#include "printing/metafichier.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString fixtures = QStringLiteral(PLIXOR_FIXTURES);
// 96 dpi over 25.4 mm per inch gives about 3.78 pixels per millimetre, the scale every rendering
// and sample here uses.
constexpr double pixelsParMm = 96 / 25.4;

QByteArray lireFixture(const QString& nom) {
    QFile fichier(QDir(fixtures).filePath(nom));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nom.toStdString();
    return fichier.readAll();
}

QImage rendu(const EnTete& entete, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    entete.peindre(peintre, pixelsParMm);
    return image;
}

// Rounds to the nearest pixel, so a sample point should sit well inside its shape.
QColor pixelMm(const QImage& image, double x, double y) {
    return image.pixelColor(qRound(x * pixelsParMm), qRound(y * pixelsParMm));
}

// Colours match when each channel differs by at most ecart; 0 demands an exact match.
bool proche(const QColor& a, const QColor& b, int ecart = 40) {
    return qAbs(a.red() - b.red()) <= ecart && qAbs(a.green() - b.green()) <= ecart &&
           qAbs(a.blue() - b.blue()) <= ecart;
}

// A placeable metafile of the given records (each: function, then its parameter words).
QByteArray metafichier(const QList<QList<quint16>>& enregistrements, quint16 objets = 8) {
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    // The metafile format stores its words little-endian.
    flux.setByteOrder(QDataStream::LittleEndian);
    // A 22-byte placeable header. Its 1000 at byte offset 14 (4 + 2 + 4 × 2) is the units per inch
    // that the hostile-file test sets to zero.
    flux << quint32(0x9AC6CDD7) << quint16(0) << qint16(0) << qint16(0) << qint16(1000)
         << qint16(1000) << quint16(1000) << quint32(0) << quint16(0);
    // Then comes the 18-byte standard header, carrying objets as its object count.
    flux << quint16(1) << quint16(9) << quint16(0x0300) << quint32(0) << objets << quint32(0)
         << quint16(0);
    for (const QList<quint16>& enregistrement : enregistrements) {
        // A record's size counts 16-bit words and includes its own 32-bit size field, hence the
        // added 2: {0x012D, 0} is written with size 4.
        flux << static_cast<quint32>(enregistrement.size() + 2);
        for (const quint16 mot : enregistrement)
            flux << mot;
    }
    // The closing record, three words long with function zero; the reader refuses a file that
    // lacks it.
    flux << quint32(3) << quint16(0);
    return octets;
}

QString ecrireTemporaire(const QTemporaryDir& dossier, const QString& nom,
                         const QByteArray& octets) {
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    return chemin;
}

} // namespace

TEST(Metafichier, LetterheadWrittenByADrawingProgramIsDrawnAtItsOwnSize) {
    const auto fichier = Metafichier::lire(lireFixture(QStringLiteral("entete.wmf")));
    ASSERT_TRUE(fichier.has_value());
    // The fixture declares 2540 units per inch, and its size comes out near 199.68 × 39.68 mm.
    EXPECT_EQ(fichier->unitesParPouce(), 2540);
    EXPECT_NEAR(fichier->tailleMm().width(), 199.68, 0.01);
    EXPECT_NEAR(fichier->tailleMm().height(), 39.68, 0.01);

    const EnTete entete =
        EnTete::lireFichier(QDir(fixtures).filePath(QStringLiteral("entete.wmf")));
    ASSERT_FALSE(entete.estVide());
    // 800 × 200 pixels is about 211 × 53 mm, enough for the whole letterhead. The point (100, 45)
    // lies below its 39.68 mm height and must stay pure white.
    const QImage image = rendu(entete, QSize(800, 200));
    const QColor bordeaux(0x8b, 0x1a, 0x1a);
    EXPECT_TRUE(proche(pixelMm(image, 11.9, 18), bordeaux));                  // the disc
    EXPECT_TRUE(proche(pixelMm(image, 16.7, 21.2), Qt::white));               // its triangle
    EXPECT_TRUE(proche(pixelMm(image, 7.9, 29.1), QColor(0xf3, 0xe6, 0xd0))); // the frame
    EXPECT_TRUE(proche(pixelMm(image, 100, 45), Qt::white, 0));
    // The shop's name is written in dark red from 70 mm on, at the top.
    int rouges = 0;
    // Samples a 57 × 6.5 mm band every 0.25 mm, 228 × 26 points; more than 200 of them near dark
    // red means the text is there.
    for (double x = 70; x < 127; x += 0.25)
        for (double y = 2.5; y < 9; y += 0.25)
            rouges += proche(pixelMm(image, x, y), bordeaux, 60);
    EXPECT_GT(rouges, 200);
}

TEST(Metafichier, BitmapsEllipsesAndOutlinesAreDrawn) {
    const QString chemin = QDir(fixtures).filePath(QStringLiteral("formes.wmf"));
    const auto fichier = Metafichier::lire(lireFixture(QStringLiteral("formes.wmf")));
    ASSERT_TRUE(fichier.has_value());
    // Exactly one bitmap is found among the records.
    EXPECT_EQ(imagesDuMetafichier(*fichier).size(), 1);
    const EnTete entete = EnTete::lireFichier(chemin);
    const QImage image = rendu(entete, QSize(400, 250));
    // Sample positions are given in hundredths of the drawing's width, turned into millimetres by
    // echelle.
    const double echelle = fichier->tailleMm().width() / 100;
    EXPECT_TRUE(proche(pixelMm(image, 20 * echelle, 20 * echelle), Qt::red));
    EXPECT_TRUE(proche(pixelMm(image, 40 * echelle, 20 * echelle), QColor(0, 160, 0)));
    EXPECT_TRUE(proche(pixelMm(image, 20 * echelle, 40 * echelle), Qt::blue));
    EXPECT_TRUE(proche(pixelMm(image, 40 * echelle, 40 * echelle), Qt::white));
    EXPECT_TRUE(proche(pixelMm(image, 75 * echelle, 30 * echelle), QColor(0xff, 0xcc, 0)));
}

TEST(Metafichier, HostileFilesAreRefusedWhole) {
    const QByteArray bon = lireFixture(QStringLiteral("entete.wmf"));
    ASSERT_TRUE(Metafichier::lire(bon).has_value());
    // Overwrites, little-endian, the size of the first record, which starts right after the
    // 22-byte placeable header and the 18-byte standard header.
    const auto avecTaille = [&](quint32 mots) {
        QByteArray octets = bon;
        const qsizetype premier = 22 + 18;
        for (int i = 0; i < 4; ++i)
            octets[premier + i] = static_cast<char>((mots >> (8 * i)) & 0xFF);
        return octets;
    };
    const struct {
        const char* cas;
        QByteArray octets;
    } cas[] = {
        {"empty", QByteArray()},
        {"not a metafile", QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000000000000000000000")},
        {"cut in a record", bon.left(bon.size() / 2)},
        {"cut in the header", bon.left(30)},
        {"without its end record", bon.left(bon.size() - 6)},
        {"record larger than the file", avecTaille(0x7FFFFFFF)},
        {"record of size zero", avecTaille(0)},
        {"record smaller than its own header", avecTaille(2)},
        {"placeable header of zero units",
         [&] {
             QByteArray o = bon;
             // Zeros the two bytes at offset 14, the units per inch of the placeable header.
             o[14] = 0;
             o[15] = 0;
             return o;
         }()},
    };
    // Each case must yield no file at all, not a partial one.
    for (const auto& c : cas)
        EXPECT_FALSE(Metafichier::lire(c.octets).has_value()) << c.cas;

    QTemporaryDir dossier;
    // A truncated copy under the letterhead name: lireFichier refuses it, and charger, finding it
    // in the folder, gives an empty letterhead.
    const QString tronque =
        ecrireTemporaire(dossier, QStringLiteral("feuille a entete.wmf"), bon.left(1000));
    EXPECT_TRUE(EnTete::lireFichier(tronque).estVide());
    EXPECT_TRUE(EnTete::charger(dossier.path()).estVide());
}

TEST(Metafichier, FileBeyondTheSizeLimitIsRefusedWithoutReadingIt) {
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath(QStringLiteral("grand.wmf")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(lireFixture(QStringLiteral("entete.wmf")));
    // The padded file holds the valid fixture, so its size is the only reason left to refuse it.
    ASSERT_TRUE(fichier.resize(Metafichier::tailleMaximale + 1));
    fichier.close();
    EXPECT_TRUE(EnTete::lireFichier(fichier.fileName()).estVide());
}

TEST(Metafichier, MalformedRecordsAreSkippedWhilePlaying) {
    // Each record's size matches its own words, so the file is framed correctly and the reader
    // must accept it; the damage lies only inside the records.
    QList<QList<quint16>> enregistrements = {
        {0x012D, 65000},                      // select an object that does not exist
        {0x01F0, 3},                          // delete an empty slot
        {0x0127, 0xFC18},                     // restore 1000 saves that were never made
        {0x0324, 30000, 1, 2},                // polygon of more points than its record
        {0x0538, 3, 10, 10},                  // polygons whose counts overrun the record
        {0x0521, 500, 0x4141},                // text longer than its record
        {0x0521, 0x8000, 0x4141},             // text of negative length
        {0x0A32, 10, 10, 40, 6},              // extended text cut in its rectangle
        {0x02FB, 0xFFF6, 0, 0, 0, 400, 0, 0}, // font cut short
        {0x012D, 0},
        {0x0521, 2, 0x4242, 100, 100},
        {0x0817, 0, 0, 0, 0, 0, 0, 0, 0}, // arc in an empty box
        {0x041B, 0x7FFF, 0x7FFF, 0x8000, 0x8000},
        // A bitmap that claims 100000 x 100000 pixels.
        {0x0F43, 0x0020, 0x00CC, 0,      10, 10,     0, 0, 10, 10, 0,
         0,      40,     0,      0x86A0, 1,  0x86A0, 1, 1, 24, 0,  0},
    };
    for (int i = 0; i < 10000; ++i)
        enregistrements.append(QList<quint16>{0x001E}); // saves without end
    const auto fichier = Metafichier::lire(metafichier(enregistrements));
    ASSERT_TRUE(fichier.has_value());
    // The oversized bitmap yields no image.
    EXPECT_TRUE(imagesDuMetafichier(*fichier).isEmpty());
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    // Playing must undo its own saves: the painter's world transform and clipping must end as they
    // began, despite the 10000 unmatched saves.
    const QTransform avant = peintre.worldTransform();
    jouerMetafichier(*fichier, {}, peintre, pixelsParMm);
    EXPECT_EQ(peintre.worldTransform(), avant);
    EXPECT_FALSE(peintre.hasClipping());
}

TEST(Metafichier, ObjectTableFloodPlaysInLittleTime) {
    // 70000 creations exceed the 65535 slots declared in the header; then 100000 rounds each
    // delete slot 0 and create two more.
    QList<QList<quint16>> enregistrements;
    for (int i = 0; i < 70000; ++i)
        enregistrements.append({0x02FA, 0, 1, 0, 0, 0}); // fills every slot, then some
    for (int i = 0; i < 100000; ++i) {
        enregistrements.append({0x01F0, 0});
        enregistrements.append({0x02FC, 0, 0, 0, 0});
        enregistrements.append({0x02FC, 0, 0, 0, 0});
    }
    const auto fichier = Metafichier::lire(metafichier(enregistrements, 65535));
    ASSERT_TRUE(fichier.has_value());
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter peintre(&image);
    jouerMetafichier(*fichier, {}, peintre, pixelsParMm);
}

TEST(EnTete, SvgThenPngStandInWhereNoMetafileIsFound) {
    QTemporaryDir dossier;
    // An empty folder gives an empty letterhead.
    EXPECT_TRUE(EnTete::charger(dossier.path()).estVide());

    QImage png(378, 189, QImage::Format_RGB32); // 100 x 50 mm at 96 dpi
    png.fill(Qt::blue);
    ASSERT_TRUE(png.save(dossier.filePath(QStringLiteral("feuille a entete.png"))));
    EnTete entete = EnTete::charger(dossier.path());
    ASSERT_FALSE(entete.estVide());
    EXPECT_NEAR(entete.tailleMm().width(), 100, 0.1);
    EXPECT_NEAR(entete.tailleMm().height(), 50, 0.1);
    // (99, 49) mm lies just inside the 100 × 50 mm image, which must be drawn at its full size.
    EXPECT_TRUE(proche(pixelMm(rendu(entete, QSize(800, 300)), 99, 49), Qt::blue, 0));

    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(QStringLiteral("entete.svg")),
                            dossier.filePath(QStringLiteral("feuille a entete.svg"))));
    // Once an SVG sits beside the PNG, the SVG is used, at 210 × 50 mm.
    entete = EnTete::charger(dossier.path());
    EXPECT_NEAR(entete.tailleMm().width(), 210, 0.1);
    EXPECT_NEAR(entete.tailleMm().height(), 50, 0.1);
    EXPECT_TRUE(
        proche(pixelMm(rendu(entete, QSize(800, 300)), 100, 1.5), QColor(0x8b, 0x1a, 0x1a)));

    ASSERT_TRUE(QFile::copy(QDir(fixtures).filePath(QStringLiteral("formes.wmf")),
                            dossier.filePath(QStringLiteral("feuille a entete.wmf"))));
    // A metafile takes over from both: formes.wmf comes out narrower than 100 mm, unlike the SVG's
    // 210.
    EXPECT_LT(EnTete::charger(dossier.path()).tailleMm().width(), 100);
}
