#include "controls/librairiegraphique.h"

#include "controls/picturebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace Librairie_Graphique {

namespace {

QScreen& screenOf(const QWidget& fenetre) {
    QScreen* screen = fenetre.screen();
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

// Platforms that do not let a program read what other windows show.
bool screenIsReadable() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           !platform.startsWith(QLatin1String("wayland"));
}

QImage screenPicture(QScreen& screen, QSize taille, const QColor& fondUni) {
    QImage picture;
    if (screenIsReadable())
        picture = screen.grabWindow(0).toImage();
    if (picture.isNull()) {
        picture = QImage(taille, QImage::Format_RGB32);
        picture.fill(fondUni);
    }
    return picture;
}

} // namespace

void PeindreFondFenetre(PictureBox& dessin, QWidget& fond) {
    QWidget& fenetre = *dessin.window();
    const QRect ecran = screenOf(fenetre).geometry();
    fenetre.setGeometry(ecran);
    dessin.clearPicture();
    dessin.show();
    QApplication::processEvents();
    // The events just processed have brought the screen up to date: one copy is enough,
    // and a copy of a full screen costs a few milliseconds.
    CopierEcran(dessin, fenetre);
    dessin.setGeometry(0, 0, ecran.width(), ecran.height());
    const QPointF coin = centrerFond(ecran.size(), fond.size());
    fond.move(static_cast<int>(coin.x()), static_cast<int>(coin.y()));
    // Taken out of the box, the copy is darkened where it lies instead of being copied.
    QImage picture = dessin.picture();
    dessin.clearPicture();
    assombrir(picture);
    dessin.setPicture(picture);
}

void CopierEcran(PictureBox& dessin, QWidget& fenetre) {
    QScreen& screen = screenOf(fenetre);
    const QSize taille = screen.geometry().size();
    dessin.setGeometry(0, 0, taille.width() + 1, taille.height() + 1);
    const QColor plain = fenetre.palette().color(QPalette::Window);
    dessin.setPicture(screenPicture(screen, taille, plain));
}

double CalculerTwipsParPixel(const QWidget& fenetre) {
    return twipsParPixel(fenetre.logicalDpiY());
}

} // namespace Librairie_Graphique
