#include "about/curlmulti.h"

#include <QPointer>
#include <QSocketNotifier>

#include <utility>
#include <vector>

namespace {

void initialiserCurl() {
    static const bool fait = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(fait);
}

} // namespace

CurlMulti::CurlMulti(QObject* parent) : QObject(parent) {
    initialiserCurl();
    m_multi = curl_multi_init();
    m_minuterie.setSingleShot(true);
    connect(&m_minuterie, &QTimer::timeout, this, [this] { agir(CURL_SOCKET_TIMEOUT, 0); });
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::surSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::surMinuterie);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
}

CurlMulti::~CurlMulti() {
    for (const auto& [easy, fin] : m_transferts)
        curl_multi_remove_handle(m_multi, easy);
    m_transferts.clear();
    curl_multi_cleanup(m_multi);
}

bool CurlMulti::ajouter(CURL* easy, Fin fin) {
    m_transferts[easy] = std::move(fin);
    if (curl_multi_add_handle(m_multi, easy) == CURLM_OK)
        return true;
    m_transferts.erase(easy);
    return false;
}

void CurlMulti::retirer(CURL* easy) {
    if (m_transferts.erase(easy))
        curl_multi_remove_handle(m_multi, easy);
}

int CurlMulti::surSocket(CURL*, curl_socket_t socket, int quoi, void* moi, void*) {
    static_cast<CurlMulti*>(moi)->suivre(socket, quoi);
    return 0;
}

int CurlMulti::surMinuterie(CURLM*, long millisecondes, void* moi) {
    QTimer& minuterie = static_cast<CurlMulti*>(moi)->m_minuterie;
    if (millisecondes < 0)
        minuterie.stop();
    else
        minuterie.start(static_cast<int>(millisecondes));
    return 0;
}

void CurlMulti::suivre(curl_socket_t socket, int quoi) {
    if (quoi == CURL_POLL_REMOVE) {
        oublier(socket);
        return;
    }
    Veilleurs& veilleurs = m_sockets[socket];
    veiller(veilleurs.lecture, socket, quoi & CURL_POLL_IN, CURL_CSELECT_IN);
    veiller(veilleurs.ecriture, socket, quoi & CURL_POLL_OUT, CURL_CSELECT_OUT);
}

void CurlMulti::veiller(QSocketNotifier*& veilleur, curl_socket_t socket, bool voulu,
                        int evenement) {
    if (voulu && !veilleur) {
        const auto type =
            evenement == CURL_CSELECT_IN ? QSocketNotifier::Read : QSocketNotifier::Write;
        veilleur = new QSocketNotifier(socket, type, this);
        connect(veilleur, &QSocketNotifier::activated, this,
                [this, socket, evenement] { agir(socket, evenement); });
    }
    if (veilleur)
        veilleur->setEnabled(voulu);
}

// A notifier may be the one whose signal is being handled: it is only switched off here
// and deleted once back in the event loop.
void CurlMulti::oublier(curl_socket_t socket) {
    const auto trouve = m_sockets.find(socket);
    if (trouve == m_sockets.end())
        return;
    for (QSocketNotifier* veilleur : {trouve->second.lecture, trouve->second.ecriture})
        if (veilleur) {
            veilleur->setEnabled(false);
            veilleur->deleteLater();
        }
    m_sockets.erase(trouve);
}

void CurlMulti::agir(curl_socket_t socket, int evenements) {
    int enCours = 0;
    curl_multi_socket_action(m_multi, socket, evenements, &enCours);
    terminer();
}

// The ends are gathered first: a transfer's end may start the next one, or destroy
// this object.
void CurlMulti::terminer() {
    std::vector<std::pair<CURL*, CURLcode>> finis;
    int restants = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi, &restants))
        if (message->msg == CURLMSG_DONE)
            finis.emplace_back(message->easy_handle, message->data.result);
    const QPointer<CurlMulti> vivant(this);
    for (const auto& [easy, code] : finis) {
        if (!vivant)
            return;
        const auto trouve = m_transferts.find(easy);
        if (trouve == m_transferts.end())
            continue;
        const Fin fin = std::move(trouve->second);
        m_transferts.erase(trouve);
        curl_multi_remove_handle(m_multi, easy);
        fin(code);
    }
}
