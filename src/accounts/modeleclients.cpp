#include "accounts/modeleclients.h"

void ModeleClients::remplacer(QList<LigneClient> lignes) {
    beginResetModel();
    m_lignes = std::move(lignes);
    endResetModel();
}

int ModeleClients::numero(int ligne) const {
    return ligne >= 0 && ligne < m_lignes.size() ? m_lignes[ligne].numero : 0;
}

int ModeleClients::ligneDe(int numero) const {
    for (qsizetype i = 0; i < m_lignes.size(); ++i)
        if (m_lignes[i].numero == numero)
            return static_cast<int>(i);
    return -1;
}

int ModeleClients::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lignes.size());
}

QVariant ModeleClients::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lignes.size())
        return {};
    const LigneClient& ligne = m_lignes[index.row()];
    if (role == Qt::DisplayRole)
        return texteLigneClient(ligne.nom, ligne.numero);
    if (role == Qt::UserRole)
        return ligne.numero;
    return {};
}
