#pragma once

#include "accounts/lignesclients.h"

#include <QAbstractListModel>

// The rows of the client list: "NAME[number]", each with its client number beside it
// (Qt::UserRole), so a name holding "[" still leads to the right client. Replacing the
// rows resets the view at once, whatever the number of clients; a row's text is made only
// when the view asks for it.
class ModeleClients : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void remplacer(LignesClients lignes);
    // The client number of a row, 0 for no row.
    int numero(int ligne) const;
    // The row of a client number, -1 when it is not listed.
    int ligneDe(int numero) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    LignesClients m_lignes;
};
