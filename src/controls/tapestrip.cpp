#include "controls/tapestrip.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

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
    if (m_surface.hasTilesToPack())
        packLater();
}

// Old tiles are packed at the event loop's next turn, once what was just painted is on
// screen: a product press on a long ticket shows at once, and the packing runs while the
// hand moves to the next key.
void TapeStrip::packLater() {
    if (m_packingDue)
        return;
    m_packingDue = true;
    QTimer::singleShot(0, this, [this] {
        m_packingDue = false;
        m_surface.packOldTiles();
    });
}
