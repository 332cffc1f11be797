/*
 * Paints a 21 x 21 title-bar glyph button. Its look comes from the enabled flag plus m_hot and
 * m_pressed: enter, leave and drag moves set hot, while a left press sets pressed. Click fires
 * only when that press is released inside.
 */
#include "controls/xptopbuttons.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

xptopbuttons::xptopbuttons(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("xptopbuttons"));
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void xptopbuttons::setValue(int value) {
    // Out-of-range values are clamped: 7 becomes GlyphMinimise and -1 becomes GlyphClose.
    // ValueChanged carries the clamped value and fires even when nothing changed.
    m_value = std::clamp(value, int(GlyphClose), int(GlyphMinimise));
    update();
    Q_EMIT ValueChanged(m_value);
}

TitleButtonLook xptopbuttons::look() const {
    if (!isEnabled())
        return TitleButtonLook::Disabled;
    // A press shows the pressed look only while the pointer is over the button; dragging out shows
    // Normal until the pointer returns.
    if (m_pressed && m_hot)
        return TitleButtonLook::Pressed;
    return m_hot ? TitleButtonLook::Hot : TitleButtonLook::Normal;
}

void xptopbuttons::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintTitleButton(painter, rect(), m_value, look());
}

void xptopbuttons::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // Disabling drops a pending press, so re-enabling never resumes it into a Click.
    m_pressed = false;
    update();
    Q_EMIT EnabledChanged(isEnabled());
}

void xptopbuttons::enterEvent(QEnterEvent*) {
    setHot(true);
}

void xptopbuttons::leaveEvent(QEvent*) {
    setHot(false);
}

void xptopbuttons::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    setHot(true);
    update();
}

void xptopbuttons::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves arrive only while a button is held, so hot follows the pointer
    // during a drag.
    setHot(rect().contains(event->position().toPoint()));
}

void xptopbuttons::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no left press recorded here, such as a press that started elsewhere, is
    // ignored.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    const bool inside = rect().contains(event->position().toPoint());
    setHot(inside);
    update();
    if (inside)
        Q_EMIT Click();
}

void xptopbuttons::setHot(bool hot) {
    // A repaint is requested only when the hot flag changes.
    if (hot == m_hot)
        return;
    m_hot = hot;
    update();
}
