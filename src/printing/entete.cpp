/*
 * Loads the letterhead from a WMF, SVG or raster file into one of three drawings. Each drawing
 * reports its size in millimetres and paints itself at the painter's origin, scaled by
 * `pixelsParMm`. `EnTete` passes both calls on to the shared drawing and does nothing when it
 * holds none. WMF and SVG files are read only up to the metafile size bound.
 */
#include "printing/entete.h"

#include "printing/joueurwmf.h"
#include "printing/metafichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString nomEntete = QStringLiteral("feuille a entete");

// The metafile's embedded images are decoded once, at construction, and reused on every paint.
class DessinWmf : public EnTete::Dessin {
public:
    explicit DessinWmf(Metafichier metafichier)
        : m_metafichier(std::move(metafichier)), m_images(imagesDuMetafichier(m_metafichier)) {}
    QSizeF tailleMm() const override { return m_metafichier.tailleMm(); }
    void peindre(QPainter& peintre, double pixelsParMm) const override {
        jouerMetafichier(m_metafichier, m_images, peintre, pixelsParMm);
    }

private:
    Metafichier m_metafichier;
    QHash<qsizetype, QImage> m_images;
};

// Qt's SVG renderer counts 90 of its units to the inch, whatever unit the file's size
// is given in.
constexpr double unitesSvgParMm = 90 / 25.4;

class DessinSvg : public EnTete::Dessin {
public:
    explicit DessinSvg(std::unique_ptr<QSvgRenderer> rendu) : m_rendu(std::move(rendu)) {}
    // For example, a default size 900 units wide gives 900 / (90 / 25.4) = 254 mm.
    QSizeF tailleMm() const override { return m_rendu->defaultSize().toSizeF() / unitesSvgParMm; }
    void peindre(QPainter& peintre, double pixelsParMm) const override {
        m_rendu->render(&peintre, QRectF(QPointF(0, 0), tailleMm() * pixelsParMm));
    }

private:
    std::unique_ptr<QSvgRenderer> m_rendu;
};

class DessinImage : public EnTete::Dessin {
public:
    explicit DessinImage(QImage image) : m_image(std::move(image)) {}
    // A picture without a resolution counts 96 pixels to the inch.
    QSizeF tailleMm() const override {
        // 3780 dots a metre is about 96 an inch. An image 945 pixels wide without a resolution
        // measures 945 × 1000 / 3780 = 250 mm.
        const double parMetreX = m_image.dotsPerMeterX() > 0 ? m_image.dotsPerMeterX() : 3780;
        const double parMetreY = m_image.dotsPerMeterY() > 0 ? m_image.dotsPerMeterY() : 3780;
        return {m_image.width() * 1000 / parMetreX, m_image.height() * 1000 / parMetreY};
    }
    void peindre(QPainter& peintre, double pixelsParMm) const override {
        peintre.drawImage(QRectF(QPointF(0, 0), tailleMm() * pixelsParMm), m_image);
    }

private:
    QImage m_image;
};

QByteArray lireBorne(const QString& chemin) {
    QFile fichier(chemin);
    // A file larger than `Metafichier::tailleMaximale`, or one that cannot be opened, gives empty
    // bytes instead of being read.
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > Metafichier::tailleMaximale)
        return {};
    return fichier.read(Metafichier::tailleMaximale);
}

} // namespace

EnTete EnTete::charger(const QString& dossierProgramme) {
    const QDir dossier(dossierProgramme);
    // The first existing file decides. A `.wmf` that cannot be read gives an empty letterhead, and
    // `.svg` is then not tried.
    for (const char* extension : {".wmf", ".svg", ".png"}) {
        const QString chemin = dossier.filePath(nomEntete + QLatin1String(extension));
        if (QFile::exists(chemin))
            return lireFichier(chemin);
    }
    return {};
}

EnTete EnTete::lireFichier(const QString& chemin) {
    const QString extension = QFileInfo(chemin).suffix().toLower();
    if (extension == QLatin1String("wmf")) {
        std::optional<Metafichier> metafichier = Metafichier::lire(lireBorne(chemin));
        if (!metafichier)
            return {};
        return EnTete(std::make_shared<DessinWmf>(std::move(*metafichier)));
    }
    if (extension == QLatin1String("svg")) {
        auto rendu = std::make_unique<QSvgRenderer>(lireBorne(chemin));
        // An SVG with no default size cannot be measured in millimetres, so it is refused.
        if (!rendu->isValid() || rendu->defaultSize().isEmpty())
            return {};
        return EnTete(std::make_shared<DessinSvg>(std::move(rendu)));
    }
    // Any other extension goes to `QImageReader`, and a file it cannot decode gives an empty
    // letterhead.
    QImageReader lecteur(chemin);
    QImage image = lecteur.read();
    if (image.isNull())
        return {};
    return EnTete(std::make_shared<DessinImage>(std::move(image)));
}

QSizeF EnTete::tailleMm() const {
    return m_dessin ? m_dessin->tailleMm() : QSizeF();
}

void EnTete::peindre(QPainter& peintre, double pixelsParMm) const {
    if (m_dessin)
        m_dessin->peindre(peintre, pixelsParMm);
}
