#pragma once

#include "controles.h"

#include <QItemSelectionModel>
#include <QListView>

// An account list and its rows as the tests read them, in the words of a list widget and its
// items, over the list's view and model. Each one stands for a pointer (`->`) so that a test
// reads a list the same way whatever it is built of.
class LigneCompte {
public:
    LigneCompte(QAbstractItemModel& modele, int ligne)
        : m_modele(modele), m_index(modele.index(ligne, 0)) {}
    const LigneCompte* operator->() const { return this; }

    QString text() const { return m_index.data().toString(); }
    QVariant data(int role) const { return m_index.data(role); }
    Qt::CheckState checkState() const {
        return static_cast<Qt::CheckState>(m_index.data(Qt::CheckStateRole).toInt());
    }
    Qt::ItemFlags flags() const { return m_index.flags(); }
    // The row is said to have changed other than by its tick, as a model says of a row whose
    // text changed; its text itself comes from the database.
    void setText(const QString&) const {
        Q_EMIT m_modele.dataChanged(m_index, m_index, {Qt::DisplayRole});
    }
    const QModelIndex& index() const { return m_index; }

private:
    QAbstractItemModel& m_modele;
    QModelIndex m_index;
};

class ListeCompte {
public:
    explicit ListeCompte(QListView* vue) : m_vue(vue) {}
    ListeCompte* operator->() { return this; }

    int count() const { return m_vue->model() ? m_vue->model()->rowCount() : 0; }
    LigneCompte item(int ligne) const { return LigneCompte(*m_vue->model(), ligne); }
    int currentRow() const { return m_vue->currentIndex().row(); }
    QModelIndexList selectedItems() const { return m_vue->selectionModel()->selectedIndexes(); }
    void setCurrentRow(int ligne) { m_vue->setCurrentIndex(m_vue->model()->index(ligne, 0)); }
    QRect visualItemRect(const LigneCompte& ligne) const {
        return m_vue->visualRect(ligne.index());
    }
    QWidget* viewport() const { return m_vue->viewport(); }

private:
    QListView* m_vue;
};

inline ListeCompte listeCompte(const QObject& fenetre, const char* nom) {
    return ListeCompte(controle<QListView>(fenetre, nom));
}
