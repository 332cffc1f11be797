/*
 * Runs a test server as a child Python process and reads its standard output: the first line
 * announces the port, and later lines log the requests. The constructor blocks until that first
 * line arrives, the child exits or 10 s pass, and pret() is true only when a port was read. The
 * destructor kills the process. portFerme finds a loopback port on which nothing listens.
 */
#include "serveuressai.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QStringList arguments(ServeurEssai::Genre genre, const QString& racine) {
    const QString script = QStringLiteral(PLIXOR_SERVEUR_ESSAI);
    switch (genre) {
    case ServeurEssai::Genre::Http:
        return {script, QStringLiteral("http"), racine};
    case ServeurEssai::Genre::Https:
        return {script, QStringLiteral("https"), racine, QStringLiteral(PLIXOR_CERTIFICAT_ESSAI),
                QStringLiteral(PLIXOR_CLE_ESSAI)};
    case ServeurEssai::Genre::Ftp:
        return {script, QStringLiteral("ftp"), racine};
    // Muet takes no root folder and falls through to the "muet" arguments below.
    case ServeurEssai::Genre::Muet:
        break;
    }
    return {script, QStringLiteral("muet")};
}

} // namespace

ServeurEssai::ServeurEssai(Genre genre, const QString& racine) : m_genre(genre) {
    // The script's error output goes to the test output, while standard output is kept for
    // parsing.
    m_processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processus.start(QStringLiteral(PLIXOR_PYTHON), arguments(genre, racine));
    const QDeadlineTimer delai(10'000);
    // Each pass waits up to 100 ms for output. The loop stops at the first line end, after 10 s,
    // or when the process has ended.
    while (!m_sortie.contains(QLatin1Char('\n')) && !delai.hasExpired() &&
           m_processus.state() != QProcess::NotRunning) {
        m_processus.waitForReadyRead(100);
        m_sortie += QString::fromUtf8(m_processus.readAllStandardOutput());
    }
    const QString premiere = m_sortie.section(QLatin1Char('\n'), 0, 0);
    // "PORT 8080" gives 8080. With any other first line, m_port stays 0 and pret() is false.
    if (premiere.startsWith(QLatin1String("PORT ")))
        m_port = premiere.mid(5).toInt();
}

ServeurEssai::~ServeurEssai() {
    // The process is killed rather than asked to stop, then waited for up to 5 s.
    m_processus.kill();
    m_processus.waitForFinished(5000);
}

QString ServeurEssai::base() const {
    // Muet is reached over http.
    const char* schema = m_genre == Genre::Https ? "https" : m_genre == Genre::Ftp ? "ftp" : "http";
    return QStringLiteral("%1://127.0.0.1:%2/").arg(QLatin1String(schema)).arg(m_port);
}

QStringList ServeurEssai::requetes() {
    // m_sortie keeps all output since the start, so each call returns every request seen so far,
    // including repeats; the PORT line never matches "GET ".
    m_sortie += QString::fromUtf8(m_processus.readAllStandardOutput());
    QStringList chemins;
    for (const QString& ligne : m_sortie.split(QLatin1Char('\n')))
        if (ligne.startsWith(QLatin1String("GET ")))
            chemins.append(ligne.mid(4));
    return chemins;
}

int portFerme() {
    // Binding to port 0 lets the system choose a free loopback port. The socket is closed at once,
    // so nothing listens there. The result is 0 if bind or getsockname fails.
    const int prise = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t longueur = sizeof adresse;
    int port = 0;
    if (::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0 &&
        ::getsockname(prise, reinterpret_cast<sockaddr*>(&adresse), &longueur) == 0)
        port = ntohs(adresse.sin_port);
    ::close(prise);
    return port;
}
