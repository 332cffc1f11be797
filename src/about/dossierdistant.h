#pragma once

#include <QStringList>
#include <QUrl>

// The server folder the update commands move about in: a server (scheme, host, port) and
// a path on it. A name starting with "/" is taken from the server's top, any other from the
// current folder; ".." climbs one folder and never above the top.
class DossierDistant {
public:
    // Starts at the folder of `url` (its path up to the last "/").
    void definir(const QString& url);
    void changer(const QString& nom);
    void monter();

    QString chemin() const; // "/a/b"
    QString urlFichier(const QString& nom) const;
    QString urlDossier(const QString& nom) const; // ends with "/"
    // The last name of a remote path: the local name a download takes by default.
    static QString nomFinal(const QString& nom);

private:
    QStringList resoudre(const QString& nom) const;
    QString url(const QStringList& segments, bool dossier) const;

    QUrl m_serveur;
    QStringList m_segments;
};
