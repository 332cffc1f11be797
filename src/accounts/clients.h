#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>

// One row of the CLIENTS table. The optional fields hold a null QVariant when empty.
struct Client {
    int numero = 0;
    QString nom;
    QVariant adresse;
    QVariant telephone;
    QVariant fax;
    QVariant email;
};

// The orders of the client list: by name, or by number as stored.
enum class TriClients { parNom, parNumero };

// The client list row: the name, then the number between square brackets, "DUPONT[12]".
QString texteLigneClient(const QString& nom, int numero);

std::optional<Client> lireClient(QSqlDatabase& base, int numero);
// The highest client number plus one; 0 for an empty table.
std::optional<int> prochainNumeroClient(QSqlDatabase& base);
bool numeroClientExiste(QSqlDatabase& base, int numero);

// Each writer returns the error's description, empty on success.
QString ajouterClient(QSqlDatabase& base, int numero, const QString& nom);
QString enregistrerClient(QSqlDatabase& base, const Client& client);
// Removes the client and its e-invoicing data.
QString supprimerClient(QSqlDatabase& base, int numero);
