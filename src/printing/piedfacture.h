#pragma once

#include "core/donneesboutique.h"

#include <QStringList>

class Surface;

// The seller's legal mentions at the foot of every invoice page, in small type, for a
// letterhead that does not carry them: legal name, form and capital, address, RCS, SIRET,
// VAT number, then the payment terms with the discount, then the late-payment sentence.
// Lines are cut between words to the page's width.
class PiedFacture {
public:
    // Empty (nothing drawn, no height) unless the shop asked for the mentions.
    PiedFacture(const DonneesBoutique& boutique, Surface& dest);

    bool estVide() const { return m_lignes.isEmpty(); }
    // The height the foot takes above the bottom margin, in millimetres.
    double hauteur() const { return m_hauteur; }
    // Draws the foot; the cursor and the font are left as they were.
    void dessiner();

private:
    QStringList couper(const QString& paragraphe) const;

    Surface& m_dest;
    QStringList m_lignes;
    double m_hauteur = 0;
};

// The paragraphs of the foot, before they are cut to the width.
QStringList paragraphesPied(const DonneesBoutique& boutique);
