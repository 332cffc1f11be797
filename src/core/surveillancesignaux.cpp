/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal arretDemande. The handler writes the signal
 * number as one byte into a socket pair. A QSocketNotifier on the read end then calls lire from
 * the event loop, which emits once per byte. The descriptors and the former actions are file-level
 * statics, which allows only one watcher at a time.
 */
#include "core/surveillancesignaux.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array signauxArret{SIGTERM, SIGINT, SIGHUP};

// [0] is read by the event loop, [1] written by the handler.
int descripteurs[2] = {-1, -1};
struct sigaction anciennesActions[signauxArret.size()];

extern "C" void noterSignal(int numeroSignal) {
    // Saved and restored so that the handler's write cannot change errno under the code it
    // interrupted.
    const int erreurSauvee = errno;
    const char octet = static_cast<char>(numeroSignal);
    // A full socket already holds a stop to deliver: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t ecrit = ::write(descripteurs[1], &octet, 1);
    errno = erreurSauvee;
}

} // namespace

SurveillanceSignaux::SurveillanceSignaux(QObject* parent) : QObject(parent) {
    // If this fails, no handler is installed and m_notificateur stays null, so the destructor does
    // nothing.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, descripteurs) != 0)
        return;
    m_notificateur = new QSocketNotifier(descripteurs[0], QSocketNotifier::Read, this);
    connect(m_notificateur, &QSocketNotifier::activated, this, &SurveillanceSignaux::lire);
    struct sigaction action {};
    action.sa_handler = noterSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < signauxArret.size(); ++i)
        ::sigaction(signauxArret[i], &action, &anciennesActions[i]);
}

SurveillanceSignaux::~SurveillanceSignaux() {
    if (!m_notificateur)
        return;
    for (std::size_t i = 0; i < signauxArret.size(); ++i)
        ::sigaction(signauxArret[i], &anciennesActions[i], nullptr);
    delete m_notificateur;
    ::close(descripteurs[0]);
    ::close(descripteurs[1]);
    descripteurs[0] = descripteurs[1] = -1;
}

void SurveillanceSignaux::lire() {
    char octet = 0;
    // The read end is non-blocking, so the loop ends once every pending byte has been read.
    while (::read(descripteurs[0], &octet, 1) == 1) {
        m_arretRecu = true;
        Q_EMIT arretDemande(static_cast<unsigned char>(octet));
    }
}
