#include "tapestrip.h"

#include <QPaintEvent>
#include <QPainter>

TapeStrip::TapeStrip(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_surface.setBackground(palette().color(QPalette::Base));
}

void TapeStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}
