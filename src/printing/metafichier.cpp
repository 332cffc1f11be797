/*
 * Parses a placeable metafile held in memory into its bounding box, units per inch, object count
 * and a list of records that point back into a kept copy of the bytes. lire reads the placeable
 * header, then the standard header, then walks the records by their word counts until the end
 * record, refusing the whole file on any failed check. parametres later slices a record's
 * parameters out of that copy, so a record's offsets only mean something for the Metafichier that
 * produced it.
 */
#include "printing/metafichier.h"

#include "printing/lecteurle.h"

namespace {

constexpr quint32 clefPlacable = 0x9AC6CDD7;
constexpr int tailleEnteteStandard = 9; // words
constexpr quint16 finDuFichier = 0x0000;

bool lireEntetePlacable(LecteurLE& lecteur, QRect& cadre, int& unitesParPouce) {
    if (lecteur.u32() != clefPlacable)
        return false;
    lecteur.u16(); // handle, always 0
    const int gauche = lecteur.s16();
    const int haut = lecteur.s16();
    const int droite = lecteur.s16();
    const int bas = lecteur.s16();
    unitesParPouce = lecteur.u16();
    lecteur.u32(); // reserved
    lecteur.u16(); // checksum
    // Corners are inclusive, hence the minus one: left 0, top 0, right 1000, bottom 500 gives a
    // QRect 1000 wide and 500 high.
    cadre = QRect(QPoint(gauche, haut), QPoint(droite - 1, bas - 1)).normalized();
    // The reader's state is checked once, after every field is read; a zero width, height or unit
    // count is refused, which also keeps tailleMm from dividing by zero.
    return lecteur.ok() && unitesParPouce > 0 && droite != gauche && bas != haut;
}

bool lireEnteteStandard(LecteurLE& lecteur, int& nombreObjets) {
    const quint16 type = lecteur.u16();
    const quint16 taille = lecteur.u16();
    lecteur.u16(); // version
    lecteur.u32(); // file size in words
    nombreObjets = lecteur.u16();
    lecteur.u32(); // largest record
    lecteur.u16(); // unused
    return lecteur.ok() && (type == 1 || type == 2) && taille == tailleEnteteStandard;
}

} // namespace

std::optional<Metafichier> Metafichier::lire(const QByteArray& octets) {
    if (octets.size() > tailleMaximale)
        return std::nullopt;
    Metafichier fichier;
    fichier.m_octets = octets;
    LecteurLE lecteur(fichier.m_octets);
    if (!lireEntetePlacable(lecteur, fichier.m_cadre, fichier.m_unitesParPouce) ||
        !lireEnteteStandard(lecteur, fichier.m_nombreObjets))
        return std::nullopt;
    // The cap bounds both time and memory; a file with no end record within it is refused.
    while (fichier.m_enregistrements.size() < enregistrementsMaximum) {
        const qsizetype debut = lecteur.position();
        const quint32 mots = lecteur.u32();
        const quint16 fonction = lecteur.u16();
        // Size counts the record's own six bytes; anything smaller would never move on.
        if (!lecteur.ok() || mots < 3 || mots > static_cast<quint64>(lecteur.reste() + 6) / 2)
            return std::nullopt;
        // With mots = 5 the record spans 10 bytes and its parameters are the 4 after the six-byte
        // head.
        const qsizetype taille = static_cast<qsizetype>(mots) * 2 - 6;
        // The end record stops the walk and is not kept; any bytes after it are ignored.
        if (fonction == finDuFichier)
            return fichier;
        fichier.m_enregistrements.append({fonction, debut + 6, taille});
        lecteur.sauter(taille);
    }
    return std::nullopt;
}

QSizeF Metafichier::tailleMm() const {
    // 1000 units at 1440 per inch give 1000 × 25.4 / 1440 ≈ 17.6 mm.
    return QSizeF(m_cadre.width(), m_cadre.height()) * 25.4 / m_unitesParPouce;
}

QByteArrayView Metafichier::parametres(const Enregistrement& enregistrement) const {
    return QByteArrayView(m_octets).sliced(enregistrement.debut, enregistrement.taille);
}
