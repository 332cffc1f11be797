#include "accounts/ordrealphabetique.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

OrdreAlphabetique::OrdreAlphabetique() : m_collateur(QLocale(QLocale::French, QLocale::France)) {}

// Stable by construction: the rows of one rank are placed in the order they came.
void OrdreAlphabetique::trier(LignesClients& lignes) {
    const std::vector<const Entree*> noms = nomsDesLignes(lignes);
    std::vector<qsizetype> debuts(m_ordre.size() + 1, 0);
    for (const Entree* nom : noms)
        ++debuts[static_cast<size_t>(nom->second.rang) + 1];
    std::partial_sum(debuts.begin(), debuts.end(), debuts.begin());
    std::vector<qsizetype> ordre(noms.size());
    for (size_t i = 0; i < noms.size(); ++i)
        ordre[static_cast<size_t>(debuts[static_cast<size_t>(noms[i]->second.rang)]++)] =
            static_cast<qsizetype>(i);
    lignes.reordonner(ordre);
}

// The known name of each row, a name seen for the first time given its sort key; the
// ranks are given again when a name came or went.
std::vector<const OrdreAlphabetique::Entree*>
OrdreAlphabetique::nomsDesLignes(const LignesClients& lignes) {
    ++m_tour;
    std::vector<const Entree*> noms;
    noms.reserve(static_cast<size_t>(lignes.taille()));
    std::vector<Entree*> nouveaux;
    size_t listes = 0;
    for (qsizetype i = 0; i < lignes.taille(); ++i) {
        const QByteArrayView octets = lignes.nom(i);
        const std::string_view texte(octets.data(), static_cast<size_t>(octets.size()));
        auto nom = m_noms.find(texte);
        if (nom == m_noms.end()) {
            nom = m_noms
                      .emplace(std::string(texte),
                               Nom{m_collateur.sortKey(QString::fromUtf8(octets)), 0, m_tour})
                      .first;
            nouveaux.push_back(&*nom);
            ++listes;
        } else if (nom->second.tour != m_tour) {
            nom->second.tour = m_tour;
            ++listes;
        }
        noms.push_back(&*nom);
    }
    if (!nouveaux.empty() || listes != m_noms.size())
        classer(std::move(nouveaux));
    return noms;
}

// The names no longer listed are forgotten, the new ones merged in their places, and
// every name ranked: equal sort keys share a rank.
void OrdreAlphabetique::classer(std::vector<Entree*> nouveaux) {
    std::erase_if(m_ordre, [this](const Entree* nom) { return nom->second.tour != m_tour; });
    std::erase_if(m_noms, [this](const Entree& nom) { return nom.second.tour != m_tour; });
    const auto avant = [](const Entree* a, const Entree* b) {
        return a->second.cle.compare(b->second.cle) < 0;
    };
    std::sort(nouveaux.begin(), nouveaux.end(), avant);
    const auto anciens = static_cast<std::ptrdiff_t>(m_ordre.size());
    m_ordre.insert(m_ordre.end(), nouveaux.begin(), nouveaux.end());
    std::inplace_merge(m_ordre.begin(), m_ordre.begin() + anciens, m_ordre.end(), avant);
    int rang = 0;
    for (size_t i = 0; i < m_ordre.size(); ++i) {
        if (i > 0 && avant(m_ordre[i - 1], m_ordre[i]))
            ++rang;
        m_ordre[i]->second.rang = rang;
    }
}
