#pragma once

#include <QObject>
#include <QTimer>

#include <curl/curl.h>

#include <functional>
#include <map>

class QSocketNotifier;

// libcurl's multi interface driven by the event loop of the thread that owns it: one
// socket notifier per direction libcurl waits on, one timer for its time-outs. Nothing
// waits: the end of a transfer is reported through the function given with it. A failure
// of libcurl's own set-up, or of the multi handle while it drives transfers, is kept as a
// French text naming the call that failed.
class CurlMulti : public QObject {
    Q_OBJECT

public:
    // The transfer's result, and when the multi handle itself failed, why (else empty).
    using Fin = std::function<void(CURLcode code, const QString& panne)>;

    explicit CurlMulti(QObject* parent = nullptr);
    ~CurlMulti() override;

    // Starts `easy`; `fin` is called once it ended, after it left the multi handle. Empty
    // when started, else why it could not be.
    QString ajouter(CURL* easy, Fin fin);
    // Stops `easy` without calling its end.
    void retirer(CURL* easy);

private:
    struct Veilleurs {
        QSocketNotifier* lecture = nullptr;
        QSocketNotifier* ecriture = nullptr;
    };

    static int surSocket(CURL* easy, curl_socket_t socket, int quoi, void* moi, void*);
    static int surMinuterie(CURLM* multi, long millisecondes, void* moi);
    void suivre(curl_socket_t socket, int quoi);
    void veiller(QSocketNotifier*& veilleur, curl_socket_t socket, bool voulu, int evenement);
    void oublier(curl_socket_t socket);
    void agir(curl_socket_t socket, int evenements);
    void terminer();
    void echouer(const QString& panne);
    template <typename T> void regler(CURLMoption option, T valeur);

    QString m_erreur; // of the set-up: no transfer can start
    CURLM* m_multi;
    QTimer m_minuterie;
    std::map<curl_socket_t, Veilleurs> m_sockets;
    std::map<CURL*, Fin> m_transferts;
};
