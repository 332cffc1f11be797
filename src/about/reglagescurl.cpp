/*
 * Turns the first option libcurl refuses into a French message that names the option and gives
 * libcurl's reason.
 */
#include "about/reglagescurl.h"

void ReglagesCurl::noter(CURLoption option, CURLcode code) {
    if (code == CURLE_OK)
        return;
    const curl_easyoption* description = curl_easy_option_by_id(option);
    // libcurl's option table supplies the name, such as "CAINFO"; an option missing from the table
    // is named by its number.
    const QString nom = description ? QString::fromLatin1(description->name)
                                    : QString::number(static_cast<int>(option));
    m_erreur = QStringLiteral("Réglage « %1 » du transfert refusé : %2")
                   .arg(nom, QString::fromUtf8(curl_easy_strerror(code)));
}
