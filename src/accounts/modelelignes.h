#pragma once

#include "core/montant.h"

#include <QAbstractListModel>
#include <QList>
#include <vector>

// The rows of one account list, over the rows its query returned. A row's text is made only
// when a view asks for it: a client's thousands of rows show a few dozen at a time. Beside
// each row, its key (a ticket's stored date-time, an invoice number, a payment id) under
// `roleCle` and its amount in cents under `roleCentimes`. In a list the user ticks, every
// row carries a check box, unticked when the rows are put in; its tick lives here.
class ModeleLignes : public QAbstractListModel {
public:
    static constexpr int roleCle = Qt::UserRole;
    static constexpr int roleCentimes = Qt::UserRole + 1;

    ModeleLignes(bool aCocher, QObject* parent);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& valeur, int role) override;

protected:
    virtual QString texte(int ligne) const = 0;
    virtual QVariant cle(int ligne) const = 0;
    virtual Montant montant(int ligne) const = 0;

    // The ticks follow the rows: all cleared, one row taken out, rows added at the end.
    void effacerCoches(qsizetype lignes);
    void retirerCoche(int ligne);
    void ajouterCoches(qsizetype lignes);

private:
    bool m_aCocher;
    std::vector<char> m_cochees;
};

// The rows of one kind (open tickets, invoices, payments) and the text a row of this list
// shows. A row's key and amount are those `cleLigne` and `montantAffiche` give.
template <class Ligne> class ModeleLignesDe : public ModeleLignes {
public:
    using Texte = QString (*)(const Ligne&);

    ModeleLignesDe(Texte texte, bool aCocher, QObject* parent)
        : ModeleLignes(aCocher, parent), m_texte(texte) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_lignes.size());
    }
    const QList<Ligne>& lignes() const { return m_lignes; }

    void remplacer(QList<Ligne> lignes) {
        beginResetModel();
        m_lignes = std::move(lignes);
        effacerCoches(m_lignes.size());
        endResetModel();
    }
    Ligne retirer(int ligne) {
        beginRemoveRows({}, ligne, ligne);
        Ligne retiree = m_lignes.takeAt(ligne);
        retirerCoche(ligne);
        endRemoveRows();
        return retiree;
    }
    QList<Ligne> retirerTout() {
        QList<Ligne> retirees;
        if (m_lignes.isEmpty())
            return retirees;
        beginRemoveRows({}, 0, rowCount() - 1);
        retirees.swap(m_lignes);
        effacerCoches(0);
        endRemoveRows();
        return retirees;
    }
    void ajouter(const QList<Ligne>& lignes) {
        if (lignes.isEmpty())
            return;
        beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(lignes.size()) - 1);
        m_lignes.append(lignes);
        ajouterCoches(lignes.size());
        endInsertRows();
    }

protected:
    QString texte(int ligne) const override { return m_texte(m_lignes[ligne]); }
    QVariant cle(int ligne) const override { return cleLigne(m_lignes[ligne]); }
    Montant montant(int ligne) const override { return montantAffiche(m_lignes[ligne]); }

private:
    Texte m_texte;
    QList<Ligne> m_lignes;
};
