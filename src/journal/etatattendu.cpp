#include "journal/etatattendu.h"

#include "core/empreinte.h"

#include <algorithm>

Attendu* EtatTable::trouver(const QString& cle) {
    if (m_table->cleEntiere) {
        const auto it = m_parEntier.find(cle.toLongLong());
        return it == m_parEntier.end() ? nullptr : &*it;
    }
    const auto it = m_parTexte.find(cle);
    return it == m_parTexte.end() ? nullptr : &*it;
}

Attendu& EtatTable::creer(const QString& cle) {
    if (m_table->cleEntiere)
        return m_parEntier[cle.toLongLong()];
    return m_parTexte[cle];
}

std::array<char, 16> resumeTexte(const QString& texteCanonique) {
    const QByteArray complet = sha256(texteCanonique.toUtf8());
    std::array<char, 16> resume{};
    std::copy_n(complet.constData(), resume.size(), resume.begin());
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
    static const QString nul = QStringLiteral("null");
    return nul;
}
