/*
 * Keeps a server address and a list of decoded folder names, and resolves every name against that
 * list before building an address. definir seeds the list from a URL's path, changer and monter
 * edit it, and urlFichier and urlDossier rebuild an encoded address from the server plus the
 * resolved names, with a closing "/" for a folder.
 */
#include "about/dossierdistant.h"

void DossierDistant::definir(const QString& url) {
    const QUrl lue(url);
    m_serveur = lue.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    QStringList segments = lue.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    segments.removeLast(); // the file name, or the empty text after a closing "/"
    // Empty names from a leading "/" or doubled slashes are dropped: "/a//b/f" splits as "", a,
    // "", b, f, loses f, and keeps a and b.
    segments.removeAll(QString());
    m_segments = segments;
}

void DossierDistant::changer(const QString& nom) {
    m_segments = resoudre(nom);
}

void DossierDistant::monter() {
    if (!m_segments.isEmpty())
        m_segments.removeLast();
}

QString DossierDistant::chemin() const {
    return QLatin1Char('/') + m_segments.join(QLatin1Char('/'));
}

QString DossierDistant::urlFichier(const QString& nom) const {
    return url(resoudre(nom), false);
}

QString DossierDistant::urlDossier(const QString& nom) const {
    return url(resoudre(nom), true);
}

QString DossierDistant::nomFinal(const QString& nom) {
    return nom.section(QLatin1Char('/'), -1);
}

QStringList DossierDistant::resoudre(const QString& nom) const {
    // With the current folder a/b, "../c" gives a/c and "/c" gives c; a ".." at the top is simply
    // ignored.
    QStringList segments = nom.startsWith(QLatin1Char('/')) ? QStringList() : m_segments;
    for (const QString& segment : nom.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
        } else if (segment != QLatin1String(".")) {
            segments.append(segment);
        }
    }
    return segments;
}

QString DossierDistant::url(const QStringList& segments, bool dossier) const {
    QString chemin = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    // The top folder stays "/" with no second slash, while a folder below it gets "/a/b/".
    if (dossier && !segments.isEmpty())
        chemin += QLatin1Char('/');
    QUrl resultat = m_serveur;
    // DecodedMode takes names with spaces or "%" as they stand; the FullyEncoded output then
    // percent-encodes them once.
    resultat.setPath(chemin, QUrl::DecodedMode);
    return resultat.toString(QUrl::FullyEncoded);
}
