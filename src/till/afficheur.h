#pragma once

#include <QLineEdit>

// The till's display: a one-line text box in a sunken two-pixel border. It is repainted
// at every key and product press, so the border is four pairs of plain lines rather than
// the style's rounded, shaded frame, which would take the better part of a press.
class Afficheur : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int Bordure = 2;

    explicit Afficheur(const QString& texte, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
