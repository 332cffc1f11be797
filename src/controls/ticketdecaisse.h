#pragma once

#include <QFont>
#include <QWidget>

class QFrame;
class QTimer;
class TapeStrip;

// The receipt tape: a paper strip on a grey background, one text under the other, the
// newest just above the lower scroll zone. Holding a mouse button on the zone at the top
// (`haut`) or at the foot (`bas`) scrolls the strip by 15 pixels every 100 ms, with no
// limit at either end. Containers only empty it (`init`) and append texts (`AjoutTexte`).
//
// The follow timer `repositionnement` puts the strip back under its newest text at every
// tick. Its "already in place" test leaves out the height of `bas`, so it only passes
// after a scroll or resize happens to land there; from then on the timer ticks once a
// second for the life of the control.
class TicketDeCaisse : public QWidget {
    Q_OBJECT

public:
    explicit TicketDeCaisse(QWidget* parent = nullptr);

    // Empties the tape and resumes following.
    void init();

    // Appends one text at the bottom of the strip (a text with line breaks draws as
    // several lines) and resumes following.
    void AjoutTexte(const QString& Texte);

    TapeStrip* ruban() const { return m_ruban; }
    const QFont& policeRuban() const { return m_rubanFont; }
    int pas() const { return m_pas; }

public Q_SLOTS:
    void repositionnementTick();
    void scrolleurTick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* makeZone(const char* nom);
    void placeParts();
    void startScrolling(int pas);
    int textHeight(const QString& texte) const;

    TapeStrip* m_ruban;
    QFrame* m_haut;
    QFrame* m_bas;
    QTimer* m_scrolleur;
    QTimer* m_repositionnement;
    QFont m_rubanFont;
    int m_pas = 0;
};
