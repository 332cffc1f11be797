#pragma once

#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

// The shop's letterhead: a picture drawn at the top-left corner of every page at its own
// size. Copies share the loaded picture. An empty letterhead draws nothing.
class EnTete {
public:
    class Dessin {
    public:
        virtual ~Dessin() = default;
        virtual QSizeF tailleMm() const = 0;
        virtual void peindre(QPainter& peintre, double pixelsParMm) const = 0;
    };

    EnTete() = default;

    // "feuille a entete.wmf" in the program folder; where there is none, the same name
    // with ".svg", then ".png". A file that cannot be read gives an empty letterhead.
    static EnTete charger(const QString& dossierProgramme);
    static EnTete lireFichier(const QString& chemin);

    bool estVide() const { return !m_dessin; }
    QSizeF tailleMm() const;
    // Paints the picture with its top-left corner at the painter's origin, `pixelsParMm`
    // painter units a millimetre.
    void peindre(QPainter& peintre, double pixelsParMm) const;

private:
    explicit EnTete(std::shared_ptr<const Dessin> dessin) : m_dessin(std::move(dessin)) {}
    std::shared_ptr<const Dessin> m_dessin;
};
