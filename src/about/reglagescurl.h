#pragma once

#include <QString>

#include <curl/curl.h>

// The options of one transfer, set one after the other: the first one libcurl refuses is
// kept with its reason, in French, and none is set after it, so that a transfer whose
// set-up failed is never started half set.
class ReglagesCurl {
public:
    explicit ReglagesCurl(CURL* easy) : m_easy(easy) {}

    template <typename T> void regler(CURLoption option, T valeur) {
        if (m_erreur.isEmpty())
            noter(option, curl_easy_setopt(m_easy, option, valeur));
    }

    bool reussis() const { return m_erreur.isEmpty(); }
    // "Réglage « CAINFO » du transfert refusé : <libcurl's reason>"; empty while none failed.
    const QString& erreur() const { return m_erreur; }

private:
    void noter(CURLoption option, CURLcode code);

    CURL* m_easy;
    QString m_erreur;
};
