#include "tapestrip.h"

#include <QPaintEvent>
#include <QPainter>

TapeStrip::TapeStrip(QWidget* parent) : QWidget(parent) {
    // The strip only grows at its foot: what was painted stays, only the new band is
    // painted again.
    setAttribute(Qt::WA_StaticContents);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_surface.setBackground(palette().color(QPalette::Base));
}

void TapeStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_surface.paint(painter, event->rect());
}
