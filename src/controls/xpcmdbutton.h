#pragma once

#include <QWidget>

class QLabel;
class QMouseEvent;
class QTimer;

// The skinned push button of every window: a skin cell stretched over the whole button
// (see nineslice.h) with the caption centred on top. It lights up under the pointer,
// shows the pressed look while a button is held on it, and finds out that the pointer
// has left by polling it every 10 ms. Click follows the toolkit's rule only: the left
// button pressed and released over the button (or its caption). Keys never press it:
// Space and Enter raise the key signals and nothing else.
//
// Mouse signals carry Button (1 left, 2 right, 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt)
// and the pointer's X and Y in pixels; when they come from the caption, X and Y are
// relative to the caption label. Key signals carry classic key codes (see eventcodes.h).
class xpcmdbutton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(int State READ State WRITE setState NOTIFY StateChanged)
    Q_PROPERTY(QFont Font READ font WRITE setFont NOTIFY FontChanged)

public:
    explicit xpcmdbutton(QWidget* parent = nullptr);
    xpcmdbutton(const QString& nom, QWidget* parent);

    // The caption; until one is set, the button shows its own objectName.
    QString Caption() const;
    void setCaption(const QString& caption);

    // Which rest look the button shows: 0 the plain face, 1 the blue-rimmed face; any
    // other value keeps the rest look it had.
    int State() const { return m_state; }
    void setState(int state);

    int RestCell() const { return m_restCell; }
    int shownCell() const { return m_cell; }

    // Shows one skin cell; RefreshLook shows the rest look, or the disabled one.
    void DrawCell(int cell);
    void RefreshLook();

    QSize sizeHint() const override;

public Q_SLOTS:
    // One tick of the 10 ms hover timer `Timer1`.
    void hoverTick();

Q_SIGNALS:
    void Click();
    void KeyDown(int KeyCode, int Shift);
    void KeyPress(int KeyAscii);
    void KeyUp(int KeyCode, int Shift);
    void MouseOut();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

    void CaptionChanged(const QString& caption);
    void EnabledChanged(bool enabled);
    void StateChanged(int state);
    void FontChanged(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handlePress(const QMouseEvent& event);
    void handleMove(const QMouseEvent& event);
    void handleRelease(const QMouseEvent& event, const QWidget& source);
    void showCaption();
    void centreCaption();
    void applyCaptionColour();

    QLabel* m_lbl;
    QTimer* m_timer;
    QString m_caption;
    bool m_captionSet = false;
    bool m_clickArmed = false;
    int m_state = 0;
    int m_restCell = 0;
    int m_cell = 0;
};
