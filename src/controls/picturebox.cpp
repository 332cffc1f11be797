#include "picturebox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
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
    QPalette colours = palette();
    colours.setColor(QPalette::Window, couleur);
    setPalette(colours);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(event->rect());
    painter.drawImage(0, 0, m_picture);
}
