#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>

#include <string>
#include <vector>

// The rows of the client list as read: each client's number and name, the names' UTF-8
// bytes kept end to end in one block. Ten thousand clients are a handful of allocations,
// and a name becomes a text only when its row is drawn.
class LignesClients {
public:
    void ajouter(int numero, QByteArrayView nom);

    qsizetype taille() const { return static_cast<qsizetype>(m_lignes.size()); }
    int numero(qsizetype ligne) const { return m_lignes[static_cast<size_t>(ligne)].numero; }
    QByteArrayView nom(qsizetype ligne) const;
    // The row's text: the name, then the number between square brackets, "DUPONT[12]".
    QString texte(qsizetype ligne) const;

    // Puts the rows in a new order: the row at `ordre[i]` becomes the i-th.
    void reordonner(const std::vector<qsizetype>& ordre);

private:
    struct Ligne {
        int numero = 0;
        qsizetype debut = 0; // where the name starts in m_noms
        qsizetype taille = 0;
    };
    std::vector<Ligne> m_lignes;
    std::string m_noms;
};

// The clients in the order of their numbers.
LignesClients listerClients(QSqlDatabase& base);
