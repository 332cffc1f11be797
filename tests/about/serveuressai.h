#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real server on 127.0.0.1 for one test, run by serveur_essai.py; stopped with the test.
class ServeurEssai {
public:
    enum class Genre { Http, Https, Ftp, Muet };

    explicit ServeurEssai(Genre genre, const QString& racine = QString());
    ~ServeurEssai();
    ServeurEssai(const ServeurEssai&) = delete;
    ServeurEssai& operator=(const ServeurEssai&) = delete;

    bool pret() const { return m_port > 0; }
    int port() const { return m_port; }
    // "http://127.0.0.1:port/" (or https, ftp).
    QString base() const;
    // The paths of the HTTP requests received so far.
    QStringList requetes();

private:
    QProcess m_processus;
    Genre m_genre;
    int m_port = 0;
    QString m_sortie;
};

// A port of 127.0.0.1 on which nothing listens.
int portFerme();
