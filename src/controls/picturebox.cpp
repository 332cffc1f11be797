#include "controls/picturebox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage& image) {
    m_picture = image;
    update();
}

void PictureBox::clearPicture() {
    m_picture = QImage();
    update();
}

void PictureBox::setBackgroundColour(const QColor& couleur) {
    m_background = couleur;
    update();
}

// Only the exposed part is painted: the picture is as large as the screen and its
// children (the till's display, the tape) are repainted at every key.
void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect zone = event->rect();
    const QRect couverte = zone & m_picture.rect();
    if (couverte != zone)
        painter.fillRect(zone,
                         m_background.isValid() ? m_background : palette().color(QPalette::Window));
    if (!couverte.isEmpty())
        painter.drawImage(couverte.topLeft(), m_picture, couverte);
}
