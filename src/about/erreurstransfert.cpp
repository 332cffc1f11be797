/*
 * Maps libcurl result codes to the short French reasons shown in the update log. Codes that mean
 * the same thing to a user share one text, and CURLE_OK gives an empty text.
 */
#include "about/erreurstransfert.h"

QString texteErreurTransfert(CURLcode code, long codeReponse) {
    switch (code) {
    case CURLE_OK:
        return QString();
    case CURLE_UNSUPPORTED_PROTOCOL:
        return QStringLiteral("Protocole non pris en charge");
    case CURLE_URL_MALFORMAT:
        return QStringLiteral("Adresse incorrecte");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QStringLiteral("Serveur introuvable");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Connexion au serveur impossible");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Le serveur ne répond pas (délai dépassé)");
    case CURLE_HTTP_RETURNED_ERROR:
        // An HTTP status of 400 or more ends here when failing on errors is asked. A 404 gets its
        // own wording; any other status is quoted, so 500 gives "Le serveur répond par l'erreur
        // 500".
        return codeReponse == 404
                   ? QStringLiteral("Fichier introuvable sur le serveur (404)")
                   : QStringLiteral("Le serveur répond par l'erreur %1").arg(codeReponse);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return QStringLiteral("Fichier introuvable sur le serveur");
    case CURLE_REMOTE_ACCESS_DENIED:
        return QStringLiteral("Accès refusé par le serveur");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Identifiant ou mot de passe refusé par le serveur");
    case CURLE_PEER_FAILED_VERIFICATION:
    // An unreadable file of authorities reads the same as a refused certificate, so a bad
    // "miseajour certificats" file shows as an unrecognised certificate.
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return QStringLiteral("Certificat du serveur non reconnu");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Connexion sécurisée impossible");
    case CURLE_FILESIZE_EXCEEDED:
        return QStringLiteral("Réponse trop longue");
    case CURLE_WRITE_ERROR:
        return QStringLiteral("Écriture locale impossible");
    case CURLE_GOT_NOTHING:
        return QStringLiteral("Le serveur n'a rien répondu");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("Connexion interrompue");
    case CURLE_TOO_MANY_REDIRECTS:
        return QStringLiteral("Trop de redirections");
    default:
        // Any code not listed is shown by its number, so the log still tells such failures apart.
        return QStringLiteral("Erreur de transfert (code %1)").arg(int(code));
    }
}
