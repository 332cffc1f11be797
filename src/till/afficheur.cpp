#include "till/afficheur.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// The classic look, whose line-edit frame is two pixels wide, with the box painted as a
// classic text box: the base colour inside a sunken border, shadow above and to the
// left, light below and to the right, each two lines deep.
class StyleAfficheur : public QProxyStyle {
public:
    StyleAfficheur() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* peintre,
                       const QWidget* widget) const override {
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, peintre, widget);
            return;
        }
        const QRect r = option->rect;
        const QPalette& couleurs = option->palette;
        const int l = r.width();
        const int h = r.height();
        peintre->fillRect(r.adjusted(2, 2, -2, -2), couleurs.base());
        peintre->fillRect(r.x(), r.y(), l, 1, couleurs.dark());
        peintre->fillRect(r.x(), r.y(), 1, h, couleurs.dark());
        peintre->fillRect(r.x() + 1, r.y() + 1, l - 2, 1, couleurs.shadow());
        peintre->fillRect(r.x() + 1, r.y() + 1, 1, h - 2, couleurs.shadow());
        peintre->fillRect(r.x(), r.bottom(), l, 1, couleurs.light());
        peintre->fillRect(r.right(), r.y(), 1, h, couleurs.light());
        peintre->fillRect(r.x() + 1, r.bottom() - 1, l - 2, 1, couleurs.midlight());
        peintre->fillRect(r.right() - 1, r.y() + 1, 1, h - 2, couleurs.midlight());
    }
};

} // namespace

Afficheur::Afficheur(const QString& texte, QWidget* parent) : QLineEdit(texte, parent) {
    auto* style = new StyleAfficheur;
    style->setParent(this);
    setStyle(style);
}
