/*
 * Emulates a scale on a raw pseudo-terminal. Whenever the master side has data to read, the bytes
 * are appended to m_recu and answered with the stored reply.
 */
#include "balancesimulee.h"

#include <QSocketNotifier>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

BalanceSimulee::BalanceSimulee() {
    char nom[256] = {};
    termios brut{};
    cfmakeraw(&brut);
    // If openpty fails, the port stays empty, no notifier is made and both descriptors stay at -1.
    if (openpty(&m_maitre, &m_esclave, nom, &brut, nullptr) != 0)
        return;
    m_port = QString::fromLocal8Bit(nom);
    m_notifieur = new QSocketNotifier(m_maitre, QSocketNotifier::Read, this);
    connect(m_notifieur, &QSocketNotifier::activated, this, &BalanceSimulee::lire);
}

BalanceSimulee::~BalanceSimulee() {
    delete m_notifieur;
    if (m_maitre >= 0)
        ::close(m_maitre);
    if (m_esclave >= 0)
        ::close(m_esclave);
}

void BalanceSimulee::lire() {
    char octets[256];
    const ssize_t lus = ::read(m_maitre, octets, sizeof octets);
    if (lus <= 0)
        return;
    m_recu.append(octets, lus);
    // The reply is written once per read, so a request that arrives in two chunks is answered
    // twice.
    if (!m_reponse.isEmpty()) [[maybe_unused]]
        const ssize_t ecrits =
            ::write(m_maitre, m_reponse.constData(), static_cast<size_t>(m_reponse.size()));
}
