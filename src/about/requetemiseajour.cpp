/*
 * Builds the address of the update query and cuts its answer into command lines, with no network
 * access.
 */
#include "about/requetemiseajour.h"

#include <QStringList>

QString urlMiseAJour(const QString& base, const QString& nomProgramme,
                     const VersionProgramme& version) {
    QString url = base.trimmed();
    if (!url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url + nomProgramme + QLatin1Char('/') + version.texte() + QStringLiteral("/new.ftp");
}

QString dossierDistant(const QString& urlRequete) {
    return urlRequete.left(urlRequete.lastIndexOf(QLatin1Char('/')) + 1);
}

GenreReponse genreReponse(const QString& reponse) {
    if (reponse.isEmpty())
        return GenreReponse::Vide;
    return reponse.startsWith(QLatin1Char('<')) ? GenreReponse::Echec : GenreReponse::Commandes;
}

QString prochaineLigne(QString& reponse) {
    const qsizetype cr = reponse.indexOf(QLatin1Char('\r'));
    if (cr < 0) {
        QString ligne = reponse;
        reponse.clear();
        return ligne;
    }
    QString ligne = reponse.left(cr);
    // The CR and the character after it both go, so "a\r\nb" gives "a" and leaves "b"; a CR at the
    // very end removes only itself.
    reponse.remove(0, cr + 2);
    return ligne;
}

QString marqueEtat() {
    const QString marque(1, QChar(caractereMarque));
    return QStringList(5, marque).join(QLatin1Char(' '));
}
