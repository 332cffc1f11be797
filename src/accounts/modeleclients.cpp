/*
 * Exposes a LignesClients as a flat Qt list model. remplacer swaps the rows under a model reset,
 * and data builds a row's text only when it is asked for, with the client number under
 * Qt::UserRole.
 */
#include "accounts/modeleclients.h"

void ModeleClients::remplacer(LignesClients lignes) {
    beginResetModel();
    m_lignes = std::move(lignes);
    endResetModel();
}

int ModeleClients::numero(int ligne) const {
    return ligne >= 0 && ligne < m_lignes.taille() ? m_lignes.numero(ligne) : 0;
}

// A linear scan that returns the first row holding the number.
int ModeleClients::ligneDe(int numero) const {
    for (qsizetype i = 0; i < m_lignes.taille(); ++i)
        if (m_lignes.numero(i) == numero)
            return static_cast<int>(i);
    return -1;
}

int ModeleClients::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lignes.taille());
}

QVariant ModeleClients::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lignes.taille())
        return {};
    if (role == Qt::DisplayRole)
        return m_lignes.texte(index.row());
    if (role == Qt::UserRole)
        return m_lignes.numero(index.row());
    return {};
}
