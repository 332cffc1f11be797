/*
 * Recognises a PostgreSQL URI setting and splits it into user, host, port and database. It refuses
 * a password, query options, a fragment, or a missing host or database, and each refusal carries a
 * French reason.
 */
#include "core/adressebase.h"

#include <QUrl>
#include <QUrlQuery>

bool estAdressePostgresql(const QString& reglage) {
    const QString texte = reglage.trimmed();
    return texte.startsWith(QStringLiteral("postgresql://"), Qt::CaseInsensitive) ||
           texte.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive);
}

Resultat<AdressePostgresql> lireAdressePostgresql(const QString& uri) {
    // StrictMode makes malformed text invalid rather than silently corrected.
    const QUrl adresse(uri.trimmed(), QUrl::StrictMode);
    const QString refus = QStringLiteral("Adresse de base de données « %1 » invalide : %2");
    if (!adresse.isValid() || !estAdressePostgresql(uri))
        return Resultat<AdressePostgresql>::echec(
            refus.arg(uri, QStringLiteral("attendu postgresql://utilisateur@serveur:port/base.")));
    // A password in the user part or as a password query item is refused before the general query
    // check, so this message points to the password file.
    if (!adresse.password().isEmpty() ||
        QUrlQuery(adresse).hasQueryItem(QStringLiteral("password")))
        return Resultat<AdressePostgresql>::echec(
            QStringLiteral("L'adresse de la base de données ne doit pas contenir de mot de "
                           "passe : placez-le dans le fichier ~/.pgpass, dans le fichier que "
                           "nomme PGPASSFILE ou dans la variable PGPASSWORD."));
    if (adresse.hasQuery() || adresse.hasFragment())
        return Resultat<AdressePostgresql>::echec(
            refus.arg(adresse.toDisplayString(),
                      QStringLiteral("les options après « ? » ne sont pas prises en charge.")));
    // The port defaults to 5432 when the URI names none, and mid(1) drops the path's leading
    // slash: "/boutique" gives "boutique".
    AdressePostgresql parties{adresse.userName(), adresse.host(), adresse.port(5432),
                              adresse.path().mid(1)};
    if (parties.hote.isEmpty() || parties.base.isEmpty() || parties.base.contains(QLatin1Char('/')))
        return Resultat<AdressePostgresql>::echec(refus.arg(
            adresse.toDisplayString(), QStringLiteral("le serveur et la base sont à indiquer.")));
    return {parties, QString(), false};
}
