// The till's family and product buttons: created once, then moved, relabelled and
// shown or hidden as families change.
#include "till/bar.h"

#include "controls/boutoneclaire.h"
#include "controls/placementtwips.h"
#include "controls/xpcmdbutton.h"
#include "core/parametreini.h"
#include "core/twips.h"
#include "till/dispositionboutons.h"
#include "till/lecteurcodebarres.h"
#include "till/produits.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

// The settings section read in RafraichirBoutons: each family has its own entry, named after the
// family, which fills m_codeBete.
const QString sectionCodeBete = QStringLiteral("Code Bete");

} // namespace

// Creates buttons lazily, every missing one up to `index`, so that button k is always
// m_categories[k]. A new button starts at its designed place in twips until placerFamilles moves
// it; buttons are never deleted, only hidden.
xpcmdbutton* BAR::boutonFamille(int index) {
    while (m_categories.size() <= index) {
        const int k = static_cast<int>(m_categories.size());
        auto* bouton = new xpcmdbutton(QStringLiteral("categories(%1)").arg(k), m_fondcategories);
        placerEnTwips(bouton, 30, 45, 1695, 255);
        // The caption is read when the click happens, not when the button is made, so a button
        // relabelled for another family needs no new connection.
        connect(bouton, &xpcmdbutton::Click, this,
                [this, bouton] { RafraichirBoutons(bouton->Caption(), 0); });
        connect(bouton, &xpcmdbutton::KeyPress, this, &BAR::touchePressee);
        // Each new button is registered with the barcode reader as soon as it exists, before it
        // can receive any key press.
        m_lecteurCodes->surveiller(bouton);
        m_categories.append(bouton);
    }
    return m_categories[index];
}

// Product buttons grow the same way and start hidden at their designed 1095 x 855 twips;
// placerProduits uses that size as the pattern. The `i` captured by each lambda is fixed for that
// button, so ConsommationClick(i) and the other handlers always point at place i of m_tarifs.
BoutonEclaire* BAR::boutonProduit(int index) {
    while (m_consommations.size() <= index) {
        const int i = static_cast<int>(m_consommations.size());
        auto* bouton = new BoutonEclaire(QStringLiteral("Consommation(%1)").arg(i), m_photofond);
        bouton->resize(pixels(1095), pixels(855));
        bouton->hide();
        connect(bouton, &BoutonEclaire::Click, this, [this, i] { ConsommationClick(i); });
        connect(bouton, &BoutonEclaire::KeyPress, this, &BAR::touchePressee);
        m_lecteurCodes->surveiller(bouton);
        connect(bouton, &BoutonEclaire::MouseMove, this, [this, i] { ConsommationMouseMove(i); });
        connect(bouton, &BoutonEclaire::MouseDown, this,
                [this, i](int b, int, float, float) { ConsommationMouseDown(i, b); });
        m_consommations.append(bouton);
    }
    return m_consommations[index];
}

// The category argument is kept for its callers and ignored: there is nothing below a
// family to choose.
void BAR::RafraichirBoutons(const QString& familledemandee, int) {
    // Hides any price bubble left over from the family shown before.
    m_bulleprix->hide();
    // The family list is read again on every refresh, so families added or removed through the
    // product editor show up here.
    const QStringList noms = familles(m_contexte.BaseDonnees);
    placerFamilles(noms);
    // Example: with families "Bières" and "Vins", an empty request shows "Bières". With no
    // families at all, an empty family is shown.
    const QString famille =
        familledemandee.isEmpty() ? (noms.isEmpty() ? QString() : noms.first()) : familledemandee;
    m_familleencours->setText(famille);
    // The code box keeps the family its text was read for in its "Tag" property.
    m_codeBete->setProperty("Tag", famille);
    m_codeBete->setText(m_contexte.parametre(sectionCodeBete, famille, QString(), Lire));
    placerProduits(famille);
    // Lets the moved and relabelled buttons be processed before the caller goes on.
    QCoreApplication::processEvents();
}

void BAR::placerFamilles(const QStringList& noms) {
    // Only x, y and height are used; placesFamilles decides the widths.
    const QRect modele(pixels(30), pixels(45), 0, pixels(255));
    const QList<QRect> places =
        placesFamilles(static_cast<int>(noms.size()), m_fondcategories->width(), modele.x(),
                       modele.y(), modele.height());
    for (int k = 0; k < places.size(); ++k) {
        xpcmdbutton* bouton = boutonFamille(k);
        bouton->setCaption(noms[k]);
        bouton->setGeometry(places[k]);
        bouton->show();
    }
    // Buttons left over from a longer family list stay alive but hidden, ready for reuse.
    for (qsizetype k = places.size(); k < m_categories.size(); ++k)
        m_categories[k]->hide();
}

void BAR::placerProduits(const QString& famille) {
    const std::optional<QList<Produit>> produits =
        produitsDeFamille(m_contexte.BaseDonnees, famille);
    // When the family's products cannot be read, the buttons and m_tarifs keep what the previous
    // family put there.
    if (!produits)
        return;
    // Button 0 must already exist here, because its size is the pattern for every place.
    const QList<QRect> places =
        placesProduits(static_cast<int>(produits->size()), m_photofond->width(),
                       m_consommations[0]->size(), pixels(60));
    // Rebuilt in the order of the places, so that entry n is always the price of button n.
    m_tarifs.clear();
    for (int n = 0; n < places.size(); ++n) {
        BoutonEclaire* bouton = boutonProduit(n);
        bouton->setGeometry(places[n]);
        bouton->setCaption(captionProduit((*produits)[n].libelle));
        const QString etiquette = etiquetteProduit((*produits)[n]);
        bouton->setProperty("Tag", etiquette);
        m_tarifs.append(lireEtiquette(etiquette));
        bouton->show();
    }
    for (qsizetype n = places.size(); n < m_consommations.size(); ++n)
        m_consommations[n]->hide();
}
