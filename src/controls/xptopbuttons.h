#pragma once

#include "controls/titlebuttonlook.h"

#include <QWidget>

// The title-bar style picture button, 21 x 21 pixels: by default a red close button with
// a white cross. `Value` chooses the glyph strip (0 close, 1 maximise, 2 restore,
// 3 minimise); each strip has a normal, a pointer-over, a pressed and a disabled look.
// Click: the left button pressed and released over it.
class xptopbuttons : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE setValue NOTIFY ValueChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY EnabledChanged)

public:
    explicit xptopbuttons(QWidget* parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int value);

    TitleButtonLook look() const;
    QSize sizeHint() const override { return {21, 21}; }

Q_SIGNALS:
    void Click();
    void ValueChanged(int value);
    void EnabledChanged(bool enabled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHot(bool hot);

    int m_value = GlyphClose;
    bool m_hot = false;
    bool m_pressed = false;
};
