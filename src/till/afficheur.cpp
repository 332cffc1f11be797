#include "afficheur.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>

// The box itself is plain: the classic look fills a frameless text box with its base
// colour and nothing else.
Afficheur::Afficheur(const QString& texte, QWidget* parent) : QLineEdit(texte, parent) {
    if (QStyle* classique = QStyleFactory::create(QStringLiteral("Windows"))) {
        classique->setParent(this);
        setStyle(classique);
    }
    setFrame(false);
    setTextMargins(Bordure, Bordure, Bordure, Bordure);
}

// The sunken border of a classic text box: shadow above and to the left, light below
// and to the right, each two lines deep.
void Afficheur::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter peintre(this);
    const QPalette& couleurs = palette();
    const int l = width();
    const int h = height();
    peintre.fillRect(0, 0, l, 1, couleurs.dark());
    peintre.fillRect(0, 0, 1, h, couleurs.dark());
    peintre.fillRect(1, 1, l - 2, 1, couleurs.shadow());
    peintre.fillRect(1, 1, 1, h - 2, couleurs.shadow());
    peintre.fillRect(0, h - 1, l, 1, couleurs.light());
    peintre.fillRect(l - 1, 0, 1, h, couleurs.light());
    peintre.fillRect(1, h - 2, l - 2, 1, couleurs.midlight());
    peintre.fillRect(l - 2, 1, 1, h - 2, couleurs.midlight());
}
