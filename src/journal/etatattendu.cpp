/*
 * Keeps the expected state of a table's rows by key, and computes the short hashes and stamp texts
 * those rows are compared by. Integer keys go to a dense vector or, when far beyond it, to a hash.
 * Text keys go to their own hash.
 */
#include "journal/etatattendu.h"

#include "core/empreinte.h"

#include <algorithm>

Attendu* EtatTable::trouver(const QString& cle) {
    // A table with integer keys sends text lookups to the integer storage too, so both overloads
    // reach one record.
    if (m_table->cleEntiere)
        return trouver(cle.toLongLong());
    const auto it = m_parTexte.find(cle);
    return it == m_parTexte.end() ? nullptr : &*it;
}

Attendu& EtatTable::creer(const QString& cle) {
    if (m_table->cleEntiere)
        return creer(cle.toLongLong());
    return m_parTexte[cle];
}

Attendu* EtatTable::trouver(qint64 cle) {
    if (cle >= 0 && size_t(cle) < m_dense.size() && m_dense[size_t(cle)])
        return &*m_dense[size_t(cle)];
    const auto it = m_parEntier.find(cle);
    return it == m_parEntier.end() ? nullptr : &*it;
}

Attendu& EtatTable::creer(qint64 cle) {
    // A key already in the hash stays there, so a later growth of the vector never gives it a
    // second record.
    if (const auto it = m_parEntier.find(cle); it != m_parEntier.end())
        return *it;
    // A key goes to the vector when it is below twice the vector's size or below 65536. Example:
    // with 16 slots, key 40000 goes to the vector and key 200000 goes to the hash.
    const size_t limite = std::max<size_t>(2 * m_dense.size(), 65536);
    if (cle < 0 || size_t(cle) >= limite)
        return m_parEntier[cle];
    if (size_t(cle) >= m_dense.size())
        m_dense.resize(std::max(size_t(cle) + 1, m_dense.size() + m_dense.size() / 2));
    std::optional<Attendu>& place = m_dense[size_t(cle)];
    if (!place)
        place.emplace();
    return *place;
}

std::array<char, 16> resumeTexte(const QString& texteCanonique) {
    return resumeTexte(QByteArrayView(texteCanonique.toUtf8()));
}

std::array<char, 16> resumeTexte(QByteArrayView texteCanonique) {
    return resumeDe(sha256Morceaux({texteCanonique}));
}

std::array<char, 16> resumeDe(const std::array<unsigned char, 32>& sha256) {
    std::array<char, 16> resume{};
    // The summary is the first 16 bytes of the SHA-256.
    std::copy_n(sha256.begin(), resume.size(), resume.begin());
    return resume;
}

std::array<char, 16> resumeLigne(const Enregistrement& ligne, const TableJournalisee& table) {
    return resumeTexte(texteCanonique(ligne, table.tampon));
}

QString tamponCanonique(const Enregistrement& ligne, const TableJournalisee& table) {
    if (table.tampon.isEmpty())
        return tamponNul();
    const QVariant valeur = ligne.valeur(table.tampon);
    return valeur.isNull() ? tamponNul() : valeurCanonique(valeur);
}

const QString& tamponNul() {
    // One static object, so each call returns the same text.
    static const QString nul = QStringLiteral("null");
    return nul;
}
