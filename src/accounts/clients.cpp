#include "accounts/clients.h"

#include "core/identiteclient.h"

#include <QCollator>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

QString texteLigneClient(const QString& nom, int numero) {
    return nom + QLatin1Char('[') + QString::number(numero) + QLatin1Char(']');
}

namespace {

QString erreurOuVide(const QSqlQuery& requete, bool ok) {
    return ok ? QString() : requete.lastError().text();
}

QString texteOuNul(const QVariant& valeur) {
    return valeur.isNull() ? QString() : valeur.toString();
}

const QString baseFermee = QStringLiteral("la base de données n'est pas ouverte.");

} // namespace

OrdreAlphabetique::OrdreAlphabetique() : m_collateur(QLocale(QLocale::French, QLocale::France)) {}

void OrdreAlphabetique::trier(QList<LigneClient>& lignes) {
    std::unordered_map<QString, QCollatorSortKey> cles;
    std::vector<std::pair<const QCollatorSortKey*, qsizetype>> ordre;
    ordre.reserve(static_cast<size_t>(lignes.size()));
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& nom = lignes[i].nom;
        auto cle = cles.find(nom);
        if (cle == cles.end()) {
            const auto connue = m_cles.find(nom);
            cle = connue != m_cles.end() ? cles.emplace(nom, std::move(connue->second)).first
                                         : cles.emplace(nom, m_collateur.sortKey(nom)).first;
        }
        ordre.emplace_back(&cle->second, i);
    }
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const auto& a, const auto& b) { return a.first->compare(*b.first) < 0; });
    QList<LigneClient> triees;
    triees.reserve(lignes.size());
    for (const auto& [cle, i] : ordre)
        triees.append(lignes[i]);
    lignes = std::move(triees);
    m_cles = std::move(cles);
}

QList<LigneClient> listerClients(QSqlDatabase& base) {
    QList<LigneClient> lignes;
    if (!base.isOpen())
        return lignes;
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    if (!requete.exec(QStringLiteral("SELECT numero, nom FROM CLIENTS ORDER BY numero")))
        return lignes;
    // The driver gives integers as 64-bit values: reading them as such is a plain copy, where
    // toInt() goes through the generic conversion for each of thousands of rows.
    while (requete.next())
        lignes.append(
            {static_cast<int>(requete.value(0).toLongLong()), requete.value(1).toString()});
    return lignes;
}

std::optional<Client> lireClient(QSqlDatabase& base, int numero) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("SELECT numero, nom, adresse, telephone, fax, email "
                                   "FROM CLIENTS WHERE numero = ? LIMIT 1"));
    requete.addBindValue(numero);
    if (!requete.exec() || !requete.next())
        return std::nullopt;
    return Client{requete.value(0).toInt(), requete.value(1).toString(),
                  requete.value(2),         requete.value(3),
                  requete.value(4),         requete.value(5)};
}

std::optional<int> prochainNumeroClient(QSqlDatabase& base) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    if (!requete.exec(QStringLiteral("SELECT count(*), max(numero) FROM CLIENTS")) ||
        !requete.next())
        return std::nullopt;
    return requete.value(0).toInt() == 0 ? 0 : requete.value(1).toInt() + 1;
}

bool numeroClientExiste(QSqlDatabase& base, int numero) {
    if (!base.isOpen())
        return false;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("SELECT 1 FROM CLIENTS WHERE numero = ? LIMIT 1"));
    requete.addBindValue(numero);
    return requete.exec() && requete.next();
}

QString ajouterClient(QSqlDatabase& base, int numero, const QString& nom) {
    if (!base.isOpen())
        return baseFermee;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (?, ?)"));
    requete.addBindValue(numero);
    requete.addBindValue(nom);
    return erreurOuVide(requete, requete.exec());
}

QString enregistrerClient(QSqlDatabase& base, const Client& client) {
    if (!base.isOpen())
        return baseFermee;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("UPDATE CLIENTS SET nom = ?, adresse = ?, telephone = ?, "
                                   "fax = ?, email = ? WHERE rowid = (SELECT rowid FROM "
                                   "CLIENTS WHERE numero = ? LIMIT 1)"));
    requete.addBindValue(client.nom.isNull() ? QString(QLatin1String("")) : client.nom);
    for (const QVariant& champ : {client.adresse, client.telephone, client.fax, client.email})
        requete.addBindValue(champ.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(texteOuNul(champ)));
    requete.addBindValue(client.numero);
    if (!requete.exec())
        return requete.lastError().text();
    if (requete.numRowsAffected() == 0)
        return QStringLiteral("le client %1 n'existe plus.").arg(client.numero);
    return {};
}

QString supprimerClient(QSqlDatabase& base, int numero) {
    if (!base.isOpen())
        return baseFermee;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("DELETE FROM CLIENTS WHERE rowid = (SELECT rowid FROM "
                                   "CLIENTS WHERE numero = ? LIMIT 1)"));
    requete.addBindValue(numero);
    if (!requete.exec())
        return requete.lastError().text();
    if (requete.numRowsAffected() == 0)
        return QStringLiteral("le client %1 n'existe plus.").arg(numero);
    return enregistrerIdentiteClient(base, numero, {});
}
