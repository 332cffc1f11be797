// The metafile reader and player on any file: a file is refused or read, and what is read
// is drawn on a small picture.
#include "applicationfuzz.h"
#include "entreefuzz.h"
#include "printing/joueurwmf.h"
#include "printing/metafichier.h"

#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    creerApplicationFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const EntreeFuzz entree(donnees, taille);
    const std::optional<Metafichier> metafichier = Metafichier::lire(entree.octets());
    if (!metafichier)
        return 0;
    metafichier->tailleMm();
    const QHash<qsizetype, QImage> images = imagesDuMetafichier(*metafichier);
    QImage page(200, 280, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter peintre(&page);
    jouerMetafichier(*metafichier, images, peintre, 1.0);
    return 0;
}
