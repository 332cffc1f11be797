/*
 * Provides the common part of an account list model. data sends each role to the subclass's texte,
 * cle or montant. The ticks live in m_cochees, one char per row, which effacerCoches, retirerCoche
 * and ajouterCoches keep in step with the rows for a checkable list and keep empty otherwise.
 */
#include "accounts/modelelignes.h"

ModeleLignes::ModeleLignes(bool aCocher, QObject* parent)
    : QAbstractListModel(parent), m_aCocher(aCocher) {}

QVariant ModeleLignes::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texte(index.row());
    case roleCle:
        return cle(index.row());
    case roleCentimes:
        return montant(index.row()).centimes();
    case Qt::CheckStateRole:
        // m_cochees is read only in a checkable list; a plain list gives no CheckStateRole value.
        if (m_aCocher)
            return int(m_cochees[static_cast<size_t>(index.row())] ? Qt::Checked : Qt::Unchecked);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags ModeleLignes::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags choix = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return m_aCocher ? choix | Qt::ItemIsUserCheckable : choix;
}

// Only a tick changes a row; a tick set again to what it was changes nothing.
bool ModeleLignes::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (!m_aCocher || role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount())
        return false;
    // Any value other than Qt::Checked unticks the row. True is returned even when the tick stays
    // the same.
    const char cochee = valeur.toInt() == Qt::Checked;
    char& actuelle = m_cochees[static_cast<size_t>(index.row())];
    if (actuelle != cochee) {
        actuelle = cochee;
        Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void ModeleLignes::effacerCoches(qsizetype lignes) {
    // Every row is set unticked; a plain list keeps the vector empty.
    m_cochees.assign(m_aCocher ? static_cast<size_t>(lignes) : 0, 0);
}

void ModeleLignes::retirerCoche(int ligne) {
    if (m_aCocher)
        m_cochees.erase(m_cochees.begin() + ligne);
}

void ModeleLignes::ajouterCoches(qsizetype lignes) {
    if (m_aCocher)
        m_cochees.insert(m_cochees.end(), static_cast<size_t>(lignes), 0);
}
