/*
 * Reads and writes rows of the CLIENTS table through the given connection, and each function first
 * checks that the connection is open. The readers return nothing, or false, when the connection is
 * closed, the statement fails or no row matches. The writers return the driver's error text, a
 * fixed message when the base is closed, or a "no longer exists" message when no row was touched.
 * Deleting a client also goes on to clear the client's e-invoicing identity, and that call's
 * result becomes the function's result.
 */
#include "accounts/clients.h"

#include "core/identiteclient.h"

#include <QSqlError>
#include <QSqlQuery>

QString texteLigneClient(const QString& nom, int numero) {
    return nom + QLatin1Char('[') + QString::number(numero) + QLatin1Char(']');
}

namespace {

// Gives the empty string on success and the driver's error text on failure, which is the
// convention every writer below follows.
QString erreurOuVide(const QSqlQuery& requete, bool ok) {
    return ok ? QString() : requete.lastError().text();
}

QString texteOuNul(const QVariant& valeur) {
    return valeur.isNull() ? QString() : valeur.toString();
}

const QString baseFermee = QStringLiteral("la base de données n'est pas ouverte.");

} // namespace

std::optional<Client> lireClient(QSqlDatabase& base, int numero) {
    if (!base.isOpen())
        return std::nullopt;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("SELECT numero, nom, adresse, telephone, fax, email "
                                   "FROM CLIENTS WHERE numero = ? LIMIT 1"));
    requete.addBindValue(numero);
    if (!requete.exec() || !requete.next())
        return std::nullopt;
    // The columns are read in SELECT order. The optional columns stay QVariants, so a SQL NULL
    // reaches the Client as a null value and not as an empty string.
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
    // On an empty table max(numero) is NULL and toInt() gives 0, so without the count the first
    // number would come out as 1. Numbers 3 and 7 give 8; no rows give 0.
    return requete.value(0).toInt() == 0 ? 0 : requete.value(1).toInt() + 1;
}

bool numeroClientExiste(QSqlDatabase& base, int numero) {
    if (!base.isOpen())
        return false;
    QSqlQuery requete(base);
    requete.prepare(QStringLiteral("SELECT 1 FROM CLIENTS WHERE numero = ? LIMIT 1"));
    requete.addBindValue(numero);
    // A failing statement also reads as "no such client".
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
    // The subquery's LIMIT 1 picks a single rowid, so at most one row is updated even if several
    // rows shared the number.
    requete.prepare(QStringLiteral("UPDATE CLIENTS SET nom = ?, adresse = ?, telephone = ?, "
                                   "fax = ?, email = ? WHERE rowid = (SELECT rowid FROM "
                                   "CLIENTS WHERE numero = ? LIMIT 1)"));
    // A null name is bound as an empty string, so this update never writes NULL into nom.
    requete.addBindValue(client.nom.isNull() ? QString(QLatin1String("")) : client.nom);
    // A null field is bound as a typed null string, so the column is written NULL; any other field
    // is bound as its text.
    for (const QVariant& champ : {client.adresse, client.telephone, client.fax, client.email})
        requete.addBindValue(champ.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(texteOuNul(champ)));
    requete.addBindValue(client.numero);
    if (!requete.exec())
        return requete.lastError().text();
    // Zero rows touched means no row has this number any more, and that is reported rather than
    // passed off as success.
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
    // The client row is already gone at this point, so an error returned from here concerns only
    // the e-invoicing data.
    return enregistrerIdentiteClient(base, numero, {});
}
