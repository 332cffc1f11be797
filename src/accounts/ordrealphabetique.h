#pragma once

#include "accounts/lignesclients.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The shop's alphabetical order of client names: letter case and accents count last; rows
// of equal names keep the order they were given in. The names listed are kept between
// calls with their sort keys and their ranks, since the list is rebuilt after every change
// and names rarely change: a rebuild sorts the rows by rank, and only a new name is
// compared with the others.
class OrdreAlphabetique {
public:
    OrdreAlphabetique();
    void trier(LignesClients& lignes);

private:
    struct Hachage {
        using is_transparent = void;
        size_t operator()(std::string_view texte) const {
            return std::hash<std::string_view>{}(texte);
        }
    };
    struct Nom {
        QCollatorSortKey cle;
        int rang = 0;
        quint32 tour = 0; // the last rebuild that listed it
    };
    using Noms = std::unordered_map<std::string, Nom, Hachage, std::equal_to<>>;
    using Entree = Noms::value_type;

    std::vector<const Entree*> nomsDesLignes(const LignesClients& lignes);
    void classer(std::vector<Entree*> nouveaux);

    QCollator m_collateur;
    Noms m_noms;
    std::vector<Entree*> m_ordre; // every name of m_noms, in alphabetical order
    quint32 m_tour = 0;
};
