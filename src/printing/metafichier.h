#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRect>
#include <QSizeF>
#include <optional>

// A Windows Metafile with its placeable header, checked record by record when it is read:
// a file that is not such a metafile, is cut short, or whose records overrun it or one
// another is refused whole. Sizes are bounded, so a hostile file costs little to refuse.
class Metafichier {
public:
    struct Enregistrement {
        quint16 fonction = 0;
        qsizetype debut = 0;  // of the parameters, in the file
        qsizetype taille = 0; // of the parameters, in bytes
    };

    static constexpr qsizetype tailleMaximale = 32 * 1024 * 1024;
    static constexpr qsizetype enregistrementsMaximum = 1'000'000;

    static std::optional<Metafichier> lire(const QByteArray& octets);

    // The bounding box in the file's units, and how many of them make an inch.
    QRect cadre() const { return m_cadre; }
    int unitesParPouce() const { return m_unitesParPouce; }
    QSizeF tailleMm() const;
    int nombreObjets() const { return m_nombreObjets; }

    const QList<Enregistrement>& enregistrements() const { return m_enregistrements; }
    QByteArrayView parametres(const Enregistrement& enregistrement) const;

private:
    QByteArray m_octets;
    QRect m_cadre;
    int m_unitesParPouce = 0;
    int m_nombreObjets = 0;
    QList<Enregistrement> m_enregistrements;
};
