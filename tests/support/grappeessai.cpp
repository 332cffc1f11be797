/*
 * Gives tests a throwaway PostgreSQL database on a test server. serveurEssai takes the server URI
 * from PLIXOR_ESSAI_POSTGRESQL, either directly or from the first line of a file that the variable
 * names. creerBaseEssai creates a randomly named database through a separate connection and
 * returns the server URI with that name as its path. supprimerBaseEssai drops the database named
 * by that path.
 */
#include "grappeessai.h"

#include "core/adressebase.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Runs `instruction` on the server's own database, on a connection of its own.
QString executerSurServeur(const QString& instruction) {
    const Resultat<AdressePostgresql> adresse = lireAdressePostgresql(serveurEssai());
    if (!adresse.reussi())
        return adresse.erreur;
    // The connection name is unique so that concurrent or nested calls never share a Qt
    // connection.
    const QString connexion = QStringLiteral("serveur-") + QUuid::createUuid().toString();
    QString erreur;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connexion);
        base.setHostName(adresse.valeur.hote);
        base.setPort(adresse.valeur.port);
        base.setUserName(adresse.valeur.utilisateur);
        base.setDatabaseName(adresse.valeur.base);
        QSqlQuery requete(base);
        if (!base.open())
            erreur = base.lastError().text();
        else if (!requete.exec(instruction))
            erreur = requete.lastError().text();
        // The query is released and the database closed inside the block, before removeDatabase.
        // This leaves no live handle on the connection when it is removed.
        requete = QSqlQuery();
        base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
    return erreur;
}

} // namespace

QString serveurEssai() {
    const QString reglage = qEnvironmentVariable("PLIXOR_ESSAI_POSTGRESQL");
    // An empty setting, or one that is already a PostgreSQL address, is returned as it stands.
    if (reglage.isEmpty() || estAdressePostgresql(reglage))
        return reglage;
    QFile fichier(reglage);
    if (!fichier.open(QIODevice::ReadOnly))
        return QStringLiteral("postgresql://grappe-absente/") + reglage;
    return QString::fromUtf8(fichier.readLine()).trimmed();
}

QString creerBaseEssai() {
    // The name is essai_ followed by 20 of the 32 lowercase hex digits, so it needs no quoting in
    // the SQL statements below.
    const QString nom =
        QStringLiteral("essai_") + QUuid::createUuid().toString(QUuid::Id128).left(20);
    const QString erreur = executerSurServeur(QStringLiteral("CREATE DATABASE %1").arg(nom));
    EXPECT_EQ(erreur, QString()) << "serveur PostgreSQL d'essai " << serveurEssai().toStdString();
    QUrl adresse(serveurEssai());
    adresse.setPath(QLatin1Char('/') + nom);
    return adresse.toString();
}

void supprimerBaseEssai(const QString& uri) {
    // Drops the leading slash of the path "/essai_…" to get back the database name.
    const QString nom = QUrl(uri).path().mid(1);
    // WITH (FORCE) drops the database even if connections to it are still open. Any error text
    // returned here is ignored.
    executerSurServeur(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nom));
}
