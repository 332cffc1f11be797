#pragma once

#include "controls/tapesurface.h"

#include <QWidget>

// The paper strip of the receipt tape: a borderless widget showing its persistent surface.
class TapeStrip : public QWidget {
    Q_OBJECT

public:
    explicit TapeStrip(QWidget* parent = nullptr);

    TapeSurface& surface() { return m_surface; }
    const TapeSurface& surface() const { return m_surface; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void packLater();

    TapeSurface m_surface;
    bool m_packingDue = false;
};
