#pragma once

#include <QPointer>
#include <QWidget>

class QTimer;

// The thin vertical bar between two side-by-side panes. The left button drags it along its
// container; when the button is let go the panes are laid out again: the left pane from 0
// to P pixels, the bar from P + 1, the right pane from P + 7 to the right edge, both panes
// as high as the parent's inner area, and Changed is raised. Passing the pointer over the
// bar without a button held makes it flash black and grey for half a second.
//
// Positions exchanged with the container (the attach operations, PositionReelle, the
// settings value) are in twips, converted with the display's own number of twips a pixel.
// The left pane never grows so far that the bar leaves its container, so the bar can always
// be dragged back; the width asked for comes back when the container widens again.
class BarreSeparatrice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int PositionReelle READ PositionReelle NOTIFY Changed)

public:
    explicit BarreSeparatrice(QWidget* parent = nullptr);

    // Attaches the panes with a left pane `positionorigine` twips wide, then lays out.
    void Controle_GAUCHEDROITE(QWidget* g, QWidget* d, int positionorigine,
                               QWidget* control_parent);
    // Attaches the panes with the left pane's width read from `IO_fichier` (its current
    // width being the default, written when the key is missing); every later layout
    // writes the position back there. An empty file name stores nothing.
    void Controle_GAUCHEDROITE_avecMEMOIRE(QWidget* g, QWidget* d, QWidget* control_parent,
                                           const QString& IO_rubrique, const QString& IO_variable,
                                           const QString& IO_fichier);
    // Places the bar after the left pane and lays the panes out; the container calls it
    // when its size changed. Does nothing before the panes are attached, nor while a
    // Changed handler runs.
    void REFRESHING();

    // The left pane's right edge in twips after the last layout, as chosen by the user
    // (also while a narrow container shows the pane narrower).
    int PositionReelle() const { return m_positionReelle; }
    bool occupee() const { return m_occupee; }
    bool attachee() const { return m_gauche && m_droite && m_parent; }
    QColor couleur() const;

    // A position read from the settings: the leading-number rule, as a whole number of
    // twips within the 32-bit range (a damaged text counts as 0).
    static int positionDepuisTexte(const QString& texte);

    static constexpr QRgb Gris = 0xFF808080;

Q_SIGNALS:
    void Changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void attacher(QWidget* g, QWidget* d, QWidget* control_parent);
    void miseEnPage(int largeurGauche);
    void placerBarre(int largeurGauche);
    void glisser(int xGlobal);
    int largeurMesuree() const;
    int largeurMaximale() const;
    int largeurBarre() const;
    double twipsParPixel() const;
    void clignoter();
    void clignotementTick();
    void colorer(QRgb couleur);

    QPointer<QWidget> m_gauche;
    QPointer<QWidget> m_droite;
    QPointer<QWidget> m_parent;
    QString m_rubrique;
    QString m_variable;
    QString m_fichier;
    QTimer* m_clignotement;
    int m_compteClignotement = 0;
    bool m_appuye = false;
    bool m_occupee = true;
    int m_positionReelle = 0; // twips
    int m_largeurVoulue = 0;  // pixels: the left pane's width as last attached or dragged
    int m_prise = -1;         // while dragging: where the bar was taken, in bar pixels
};
