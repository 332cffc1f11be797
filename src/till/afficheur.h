#pragma once

#include <QLineEdit>

// The till's display: a one-line text box in a sunken two-pixel border. It is repainted
// at every key and product press, so its look is drawn in a few plain rectangles rather
// than by the style's rounded, shaded frame, which would take the better part of a press.
class Afficheur : public QLineEdit {
    Q_OBJECT

public:
    explicit Afficheur(const QString& texte, QWidget* parent = nullptr);
};
