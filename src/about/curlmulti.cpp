#include "about/curlmulti.h"

#include <QPointer>
#include <QSocketNotifier>

#include <utility>
#include <vector>

namespace {

// Once for the program; its result is kept for every component made afterwards.
CURLcode initialiserCurl() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    return code;
}

QString texteMulti(const char* appel, CURLMcode code) {
    return QStringLiteral("Transferts impossibles : %1 a échoué (%2)")
        .arg(QLatin1String(appel), QString::fromUtf8(curl_multi_strerror(code)));
}

} // namespace

template <typename T> void CurlMulti::regler(CURLMoption option, T valeur) {
    if (!m_erreur.isEmpty())
        return;
    if (const CURLMcode code = curl_multi_setopt(m_multi, option, valeur); code != CURLM_OK)
        m_erreur = texteMulti("curl_multi_setopt", code);
}

CurlMulti::CurlMulti(QObject* parent) : QObject(parent) {
    m_minuterie.setSingleShot(true);
    connect(&m_minuterie, &QTimer::timeout, this, [this] { agir(CURL_SOCKET_TIMEOUT, 0); });
    if (const CURLcode code = initialiserCurl(); code != CURLE_OK) {
        m_erreur = QStringLiteral("Transferts impossibles : curl_global_init a échoué (%1)")
                       .arg(QString::fromUtf8(curl_easy_strerror(code)));
        m_multi = nullptr;
        return;
    }
    m_multi = curl_multi_init();
    if (!m_multi) {
        m_erreur = QStringLiteral("Transferts impossibles : curl_multi_init a échoué");
        return;
    }
    regler(CURLMOPT_SOCKETFUNCTION, &CurlMulti::surSocket);
    regler(CURLMOPT_SOCKETDATA, this);
    regler(CURLMOPT_TIMERFUNCTION, &CurlMulti::surMinuterie);
    regler(CURLMOPT_TIMERDATA, this);
}

// Removing a handle or cleaning up the multi handle at the end has no one left to tell
// of a failure: each easy handle's own clean-up still detaches it.
CurlMulti::~CurlMulti() {
    if (!m_multi)
        return;
    for (const auto& [easy, fin] : m_transferts)
        static_cast<void>(curl_multi_remove_handle(m_multi, easy));
    m_transferts.clear();
    static_cast<void>(curl_multi_cleanup(m_multi));
}

QString CurlMulti::ajouter(CURL* easy, Fin fin) {
    if (!m_erreur.isEmpty())
        return m_erreur;
    m_transferts[easy] = std::move(fin);
    const CURLMcode code = curl_multi_add_handle(m_multi, easy);
    if (code == CURLM_OK)
        return {};
    m_transferts.erase(easy);
    return texteMulti("curl_multi_add_handle", code);
}

// A stopped transfer is cleaned up next by its owner, which detaches it in any case.
void CurlMulti::retirer(CURL* easy) {
    if (m_transferts.erase(easy))
        static_cast<void>(curl_multi_remove_handle(m_multi, easy));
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
    const CURLMcode code = curl_multi_socket_action(m_multi, socket, evenements, &enCours);
    if (code != CURLM_OK) {
        echouer(texteMulti("curl_multi_socket_action", code));
        return;
    }
    terminer();
}

// Every transfer under way ends with the multi handle's failure.
void CurlMulti::echouer(const QString& panne) {
    std::map<CURL*, Fin> transferts = std::move(m_transferts);
    m_transferts.clear();
    const QPointer<CurlMulti> vivant(this);
    for (auto& [easy, fin] : transferts) {
        if (!vivant)
            return;
        static_cast<void>(curl_multi_remove_handle(m_multi, easy));
        fin(CURLE_OK, panne);
    }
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
        const CURLMcode retrait = curl_multi_remove_handle(m_multi, easy);
        fin(code,
            retrait == CURLM_OK ? QString() : texteMulti("curl_multi_remove_handle", retrait));
    }
}
