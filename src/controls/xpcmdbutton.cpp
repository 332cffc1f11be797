/*
 * Draws a skinned push button: a child QLabel carries the caption, centred over a skin cell
 * painted across the whole widget, and a QTimer polls the pointer so the button notices when the
 * pointer has left. Mouse events on the button itself, and those the event filter catches on the
 * label, all go through handlePress, handleMove and handleRelease. These emit the mouse signals
 * and pick a cell. RefreshLook picks the rest or disabled cell from m_state and the enabled flag,
 * and DrawCell repaints only when the cell changes. Until setCaption runs, the caption is the
 * objectName.
 */
#include "controls/xpcmdbutton.h"

#include "controls/buttonskin.h"
#include "controls/eventcodes.h"
#include "controls/nineslice.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// Period in milliseconds of the timer that polls the pointer once it has moved over the button.
constexpr int HoverInterval = 10;
const QColor EnabledCaption(0, 0, 0);
const QColor DisabledCaption(161, 161, 146);

} // namespace

xpcmdbutton::xpcmdbutton(QWidget* parent)
    : QWidget(parent), m_lbl(new QLabel(this)), m_timer(new QTimer(this)) {
    m_lbl->setObjectName(QStringLiteral("lbl"));
    // Plain text, so a caption holding markup characters is shown as typed and not rendered as
    // rich text.
    m_lbl->setTextFormat(Qt::PlainText);
    m_lbl->setAlignment(Qt::AlignCenter);
    // Tracking on the label lets pointer moves with no button held reach the event filter, which
    // routes them to handleMove.
    m_lbl->setMouseTracking(true);
    m_lbl->installEventFilter(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(HoverInterval);
    connect(m_timer, &QTimer::timeout, this, &xpcmdbutton::hoverTick);
    // Renaming changes the shown caption only while no caption has been set, because Caption()
    // falls back on objectName only then.
    connect(this, &QObject::objectNameChanged, this, [this] {
        if (!m_captionSet)
            showCaption();
    });
    // With tracking on, handleMove runs and starts the hover timer even when no mouse button is
    // held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    applyCaptionColour();
    RefreshLook();
}

xpcmdbutton::xpcmdbutton(const QString& nom, QWidget* parent) : xpcmdbutton(parent) {
    // This renaming goes through the objectNameChanged lambda, which shows the name as the
    // caption.
    setObjectName(nom);
}

QString xpcmdbutton::Caption() const {
    // Once setCaption has run, even with an empty string, the objectName is no longer shown.
    return m_captionSet ? m_caption : objectName();
}

void xpcmdbutton::setCaption(const QString& caption) {
    m_caption = caption;
    m_captionSet = true;
    showCaption();
    Q_EMIT CaptionChanged(caption);
}

void xpcmdbutton::showCaption() {
    // Captions break lines with CR LF; the label wants a plain line feed.
    QString shown = Caption();
    // CR LF is replaced first, so "A\r\nB" becomes "A\nB" rather than "A\n\nB"; lone CRs then
    // become line feeds.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lbl->setText(shown);
    RefreshLook();
    centreCaption();
}

void xpcmdbutton::centreCaption() {
    // adjustSize fits the label to its text before centring. For example, a 75 x 23 button with a
    // 40 x 15 label puts the label at (17, 4), using integer division; a label wider than the
    // button gets a negative offset.
    m_lbl->adjustSize();
    m_lbl->move((width() - m_lbl->width()) / 2, (height() - m_lbl->height()) / 2);
}

void xpcmdbutton::applyCaptionColour() {
    QPalette colours = m_lbl->palette();
    // The colour follows isEnabled at the time of the call, so changeEvent calls this again on
    // every EnabledChange.
    colours.setColor(QPalette::WindowText, isEnabled() ? EnabledCaption : DisabledCaption);
    m_lbl->setPalette(colours);
}

void xpcmdbutton::setState(int state) {
    // StateChanged is emitted even when the value is unchanged.
    m_state = state;
    RefreshLook();
    Q_EMIT StateChanged(state);
}

void xpcmdbutton::DrawCell(int cell) {
    if (cell == m_cell)
        return;
    m_cell = cell;
    update();
}

void xpcmdbutton::RefreshLook() {
    // Values other than 0 and 1 leave m_restCell as it was, so setState(5) keeps the previous rest
    // look.
    if (m_state == 1)
        m_restCell = CellRestHighlighted;
    else if (m_state == 0)
        m_restCell = CellRest;
    // The disabled cell overrides the rest look, and RefreshLook also wipes any hot or pressed
    // cell.
    DrawCell(isEnabled() ? m_restCell : CellDisabled);
}

QSize xpcmdbutton::sizeHint() const {
    const QSize text = m_lbl->sizeHint();
    // The text gets 16 pixels of padding across and 8 down, with a minimum of 75 x 23. For
    // example, text of 80 x 15 gives 96 x 23.
    return {std::max(75, text.width() + 16), std::max(23, text.height() + 8)};
}

void xpcmdbutton::hoverTick() {
    // The bounds are inclusive, so a pointer exactly at x == width() still counts as inside, and
    // polling goes on.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (pointer.x() >= 0 && pointer.y() >= 0 && pointer.x() <= width() && pointer.y() <= height())
        return;
    // Once the pointer is outside, the timer stops, which is the only place it stops. MouseOut
    // fires once, and the rest look replaces the hot or pressed cell.
    m_timer->stop();
    Q_EMIT MouseOut();
    RefreshLook();
}

void xpcmdbutton::paintEvent(QPaintEvent*) {
    // The global ::DrawCell, not the member of the same name, paints cell m_cell stretched over
    // the whole widget size.
    QPainter painter(this);
    ::DrawCell(painter, size(), m_cell);
}

void xpcmdbutton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    RefreshLook();
    // The label keeps its size, so it must be re-centred after the button is resized.
    centreCaption();
}

void xpcmdbutton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RefreshLook();
}

void xpcmdbutton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        RefreshLook();
        applyCaptionColour();
        Q_EMIT EnabledChanged(isEnabled());
    } else if (event->type() == QEvent::FontChange) {
        RefreshLook();
        centreCaption();
        // A font change can resize the label text, hence the re-centring before the signal.
        Q_EMIT FontChanged(font());
    }
}

void xpcmdbutton::handlePress(const QMouseEvent& event) {
    // MouseDown and the pressed cell follow any mouse button, but only the left button arms a
    // Click.
    const QPointF at = event.position();
    Q_EMIT MouseDown(codeBouton(event.button()), codeMaj(event.modifiers()), float(at.x()),
                     float(at.y()));
    DrawCell(CellPressed);
    if (event.button() == Qt::LeftButton)
        m_clickArmed = true;
}

void xpcmdbutton::handleMove(const QMouseEvent& event) {
    // Any move over the button or the label starts the hover polling.
    if (!m_timer->isActive())
        m_timer->start();
    const QPointF at = event.position();
    // Moves outside the bounds emit nothing and keep the last cell.
    if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height())
        return;
    const int button = codeBouton(event.buttons());
    Q_EMIT MouseMove(button, codeMaj(event.modifiers()), float(at.x()), float(at.y()));
    // When the held-button code is 1, the left button per the class comment, the pressed look is
    // shown; otherwise the hot look is shown.
    DrawCell(button == 1 ? CellPressed : CellHot);
}

void xpcmdbutton::handleRelease(const QMouseEvent& event, const QWidget& source) {
    const QPointF at = event.position();
    Q_EMIT MouseUp(codeBouton(event.button()), codeMaj(event.modifiers()), float(at.x()),
                   float(at.y()));
    // Every release restores the rest look, whichever button was released.
    RefreshLook();
    if (event.button() != Qt::LeftButton)
        return;
    // The point is tested against the source's own rectangle in its own pixels, so a release that
    // reaches the label is checked against the label.
    const bool click = m_clickArmed && source.rect().contains(at.toPoint());
    // The click is disarmed on every left release, so a later release with no new press never
    // clicks.
    m_clickArmed = false;
    if (click)
        Q_EMIT Click();
}

void xpcmdbutton::mousePressEvent(QMouseEvent* event) {
    handlePress(*event);
}

void xpcmdbutton::mouseMoveEvent(QMouseEvent* event) {
    handleMove(*event);
}

void xpcmdbutton::mouseReleaseEvent(QMouseEvent* event) {
    handleRelease(*event, *this);
}

void xpcmdbutton::keyPressEvent(QKeyEvent* event) {
    // KeyDown fires for every press, auto-repeats included. KeyPress carries only the first UTF-16
    // unit of the text, and fires only when the key produced text.
    Q_EMIT KeyDown(codeTouche(event->key()), codeMaj(event->modifiers()));
    if (!event->text().isEmpty())
        Q_EMIT KeyPress(event->text().at(0).unicode());
}

void xpcmdbutton::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat releases are dropped, so holding a key gives many KeyDown signals but one KeyUp.
    if (!event->isAutoRepeat())
        Q_EMIT KeyUp(codeTouche(event->key()), codeMaj(event->modifiers()));
}

// The caption's mouse events are handled as the button's own, in the caption's pixels.
bool xpcmdbutton::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_lbl)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click counts as a press, so a quick second click still arms and can raise Click.
    case QEvent::MouseButtonDblClick:
        handlePress(static_cast<QMouseEvent&>(*event));
        // Consuming the event keeps it from also reaching the button's own mouse handlers, which
        // would emit each signal a second time.
        return true;
    case QEvent::MouseMove:
        handleMove(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        handleRelease(static_cast<QMouseEvent&>(*event), *m_lbl);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
