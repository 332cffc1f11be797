/*
 * Runs one update command or one URL fetch at a time over libcurl's multi interface, and reports
 * its end with Termine. executer parses a line; it either changes local state (lcd, cd, cdup, pwd)
 * or starts an Operation through demarrer. An Operation owns the easy handle and collects the body
 * either in memory or in a QSaveFile. A transfer ends when CurlMulti calls finir; a local command
 * or an early refusal ends through finirPlusTard on a later turn of the event loop. m_numero
 * counts stops, so an end queued before arreter is dropped.
 */
#include "about/transfertinternet.h"

#include "about/commandetransfert.h"
#include "about/curlmulti.h"
#include "about/dossiertelechargement.h"
#include "about/erreurstransfert.h"
#include "about/infosprogramme.h"
#include "about/reglagescurl.h"
#include "core/decodagetexte.h"

#include <QFile>
#include <QSaveFile>

// One transfer. It owns the easy handle from curl_easy_init to the cleanup in its destructor, and
// it is the write target, so recevoir finds its buffers through the pointer libcurl passes back.
struct TransfertInternet::Operation {
    CURL* easy = curl_easy_init();
    Genre genre = Genre::Texte;
    QByteArray recu;
    // The most bytes kept in recu; a download to a file is not bounded here.
    qint64 limite = 0;
    bool tropLong = false;
    // Uncommitted, it removes its temporary file when destroyed.
    std::unique_ptr<QSaveFile> fichier;
    QString erreurEcriture;

    ~Operation() { curl_easy_cleanup(easy); }

    // libcurl's write callback, whose size argument is always 1, so nombre is the byte count.
    // Returning less than nombre makes libcurl stop the transfer. With limite 1000 and 900 bytes
    // held, a 200-byte chunk sets tropLong and stops it.
    static size_t recevoir(char* octets, size_t, size_t nombre, void* moi) {
        Operation& operation = *static_cast<Operation*>(moi);
        const auto taille = static_cast<qint64>(nombre);
        if (operation.fichier) {
            if (operation.fichier->write(octets, taille) == taille)
                return nombre;
            operation.erreurEcriture = operation.fichier->errorString();
            return 0;
        }
        if (operation.recu.size() + taille > operation.limite) {
            operation.tropLong = true;
            return 0;
        }
        operation.recu.append(octets, taille);
        return nombre;
    }
};

namespace {

long millisecondes(std::chrono::milliseconds duree) {
    return static_cast<long>(duree.count());
}

const QByteArray& agentUtilisateur() {
    // Built once, on first use, as a fixed prefix followed by the version, for example
    // ".../1.2.3".
    static const QByteArray agent =
        QByteArrayLiteral("plixor_boucherie/") + versionDuProgramme().texte().toLatin1();
    return agent;
}

void reglerCommun(ReglagesCurl& reglages, const QByteArray& url, const DelaisTransfert& delais,
                  const QString& autorites) {
    // libcurl copies string options, so the temporary byte arrays passed here need not outlive the
    // call.
    reglages.regler(CURLOPT_URL, url.constData());
    reglages.regler(CURLOPT_NOSIGNAL, 1L);
    reglages.regler(CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    // A redirection never leaves an encrypted connection for a plain one.
    reglages.regler(CURLOPT_REDIR_PROTOCOLS_STR,
                    url.toLower().startsWith("https:") ? "https" : "http,https");
    reglages.regler(CURLOPT_FOLLOWLOCATION, 1L);
    reglages.regler(CURLOPT_MAXREDIRS, 5L);
    // An HTTP status of 400 or more becomes CURLE_HTTP_RETURNED_ERROR, instead of an error page
    // taken as the answer.
    reglages.regler(CURLOPT_FAILONERROR, 1L);
    reglages.regler(CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl check that the certificate names the host it reached.
    reglages.regler(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autorites.isEmpty())
        reglages.regler(CURLOPT_CAINFO, QFile::encodeName(autorites).constData());
    // Each operation has a connection of its own: an FTP connection kept from one
    // transfer to the next stalls at the next data connection with this libcurl.
    reglages.regler(CURLOPT_FORBID_REUSE, 1L);
    reglages.regler(CURLOPT_CONNECTTIMEOUT_MS, millisecondes(delais.connexion));
    reglages.regler(CURLOPT_USERAGENT, agentUtilisateur().constData());
}

} // namespace

TransfertInternet::TransfertInternet(QObject* parent)
    : QObject(parent), m_multi(std::make_unique<CurlMulti>()) {}

TransfertInternet::~TransfertInternet() {
    arreter();
}

void TransfertInternet::ouvrirUrl(const QString& url) {
    arreter();
    m_erreur.clear();
    m_texte.clear();
    // Each entry point first stops whatever runs and bumps m_numero, so a late end of the old
    // command can no longer emit Termine.
    m_enExecution = true;
    demarrer(url, Genre::Texte);
}

void TransfertInternet::executer(const QString& ligne) {
    arreter();
    m_erreur.clear();
    m_texte.clear();
    m_enExecution = true;
    const CommandeTransfert commande = lireCommande(ligne);
    const QStringList& parametres = commande.parametres;
    // A parse error still ends asynchronously, like every other path.
    if (!commande.erreur.isEmpty()) {
        m_erreur = commande.erreur;
        finirPlusTard();
        return;
    }
    switch (commande.verbe) {
    case Verbe::Lcd:
        lcd(parametres.at(0));
        return;
    case Verbe::Get:
        get(parametres);
        return;
    case Verbe::Size:
        demarrer(m_distant.urlFichier(parametres.at(0)), Genre::Taille);
        return;
    case Verbe::Dir:
    case Verbe::Ls:
        // value(0) gives an empty name for a bare DIR or LS, which resolves to the current folder;
        // LS asks for names only.
        demarrer(m_distant.urlDossier(parametres.value(0)), Genre::Texte, QString(),
                 commande.verbe == Verbe::Ls);
        return;
    case Verbe::Cd:
        m_distant.changer(parametres.at(0));
        break;
    case Verbe::Cdup:
        m_distant.monter();
        break;
    case Verbe::Pwd:
    case Verbe::Aucun:
    case Verbe::Refuse:
        break;
    }
    // Every verb that reaches this line except Aucun answers with the current folder, such as
    // "/a/b"; an empty line answers nothing.
    m_texte = commande.verbe == Verbe::Aucun ? QString() : m_distant.chemin();
    finirPlusTard();
}

void TransfertInternet::lcd(const QString& dossier) {
    // Only the permitted folder itself, links resolved, may become the local folder; an empty
    // m_dossierPermis refuses every lcd.
    if (!m_dossierPermis.isEmpty() && memeDossier(dossier, m_dossierPermis))
        m_dossierLocal = dossier;
    else
        m_erreur = QStringLiteral("Dossier local refusé : ") + dossier;
    finirPlusTard();
}

void TransfertInternet::get(const QStringList& parametres) {
    const QString distant = parametres.at(0);
    // Without a local name, the remote path's last name is used, so "get pub/x.zip" writes x.zip.
    const QString nom =
        parametres.size() > 1 ? parametres.at(1) : DossierDistant::nomFinal(distant);
    const CheminLocal local =
        m_dossierLocal.isEmpty()
            ? CheminLocal{QString(), QStringLiteral("Aucun dossier local choisi (lcd)")}
            : cheminTelechargement(m_dossierLocal, nom);
    if (!local.erreur.isEmpty()) {
        m_erreur = local.erreur;
        finirPlusTard();
        return;
    }
    demarrer(m_distant.urlFichier(distant), Genre::Fichier, local.chemin);
}

void TransfertInternet::demarrer(const QString& url, Genre genre, const QString& fichier,
                                 bool nomsSeulement) {
    // The Operation is built first, so on every early return its destructor cleans up the easy
    // handle and drops any file opened uncommitted.
    auto operation = std::make_unique<Operation>();
    if (!operation->easy) {
        m_erreur = QStringLiteral("Transfert impossible à préparer : curl_easy_init a échoué");
        finirPlusTard();
        return;
    }
    operation->genre = genre;
    operation->limite = m_tailleMaximale;
    if (genre == Genre::Fichier) {
        // The file is opened before any option is set, so a folder that cannot be written is
        // reported before any network use.
        operation->fichier = std::make_unique<QSaveFile>(fichier);
        if (!operation->fichier->open(QIODevice::WriteOnly)) {
            m_erreur = QStringLiteral("Écriture impossible : ") + operation->fichier->errorString();
            finirPlusTard();
            return;
        }
    }
    ReglagesCurl reglages(operation->easy);
    reglerCommun(reglages, url.toUtf8(), m_delais, m_autorites);
    reglerOperation(reglages, *operation, nomsSeulement);
    if (!reglages.reussis()) {
        m_erreur = reglages.erreur();
        finirPlusTard();
        return;
    }
    CURL* easy = operation->easy;
    // m_operation is filled before ajouter, since finir takes the operation back from there.
    m_operation = std::move(operation);
    const QString refus =
        m_multi->ajouter(easy, [this](CURLcode code, const QString& panne) { finir(code, panne); });
    if (!refus.isEmpty()) {
        // When the multi handle refuses, the operation is dropped here and the end goes through
        // finirPlusTard.
        m_operation.reset();
        m_erreur = refus;
        finirPlusTard();
    }
}

void TransfertInternet::reglerOperation(ReglagesCurl& reglages, Operation& operation,
                                        bool nomsSeulement) const {
    reglages.regler(CURLOPT_WRITEFUNCTION, &Operation::recevoir);
    // The write target is the Operation, which m_operation keeps alive until finir or arreter.
    reglages.regler(CURLOPT_WRITEDATA, &operation);
    if (operation.genre == Genre::Fichier) {
        // A download is bounded by the longer telechargement time and is stopped when it stays
        // under 1 byte per second for lenteur seconds; texts and sizes get the reponse time and a
        // size cap instead.
        reglages.regler(CURLOPT_TIMEOUT_MS, millisecondes(m_delais.telechargement));
        reglages.regler(CURLOPT_LOW_SPEED_LIMIT, 1L);
        reglages.regler(CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_delais.lenteur.count()));
    } else {
        reglages.regler(CURLOPT_TIMEOUT_MS, millisecondes(m_delais.reponse));
        reglages.regler(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(m_tailleMaximale));
    }
    // For a size, only headers are fetched, so the announced length is known without the body.
    reglages.regler(CURLOPT_NOBODY, operation.genre == Genre::Taille ? 1L : 0L);
    reglages.regler(CURLOPT_DIRLISTONLY, nomsSeulement ? 1L : 0L);
}

// A response code or length libcurl cannot give stays unknown (0, -1).
void TransfertInternet::finir(int resultat, const QString& panne) {
    const auto code = static_cast<CURLcode>(resultat);
    // The operation is taken out of m_operation first, so none is recorded as running; its handle
    // is cleaned up when it leaves scope, after its info is read.
    const std::unique_ptr<Operation> operation = std::move(m_operation);
    long reponse = 0;
    if (curl_easy_getinfo(operation->easy, CURLINFO_RESPONSE_CODE, &reponse) != CURLE_OK)
        reponse = 0;
    // Reasons are tried in this order: multi-handle failure, size cap, local write error, libcurl
    // code, then commit. tropLong and erreurEcriture come before the code because they stop
    // libcurl with a write error, whose generic text would hide them.
    if (!panne.isEmpty())
        m_erreur = panne;
    else if (operation->tropLong)
        m_erreur = QStringLiteral("Réponse trop longue (plus de %1 octets)").arg(operation->limite);
    else if (!operation->erreurEcriture.isEmpty())
        m_erreur = QStringLiteral("Écriture impossible : ") + operation->erreurEcriture;
    else if (code != CURLE_OK)
        m_erreur = texteErreurTransfert(code, reponse);
    else if (operation->genre == Genre::Fichier && !operation->fichier->commit())
        m_erreur = QStringLiteral("Écriture impossible : ") + operation->fichier->errorString();
    else if (operation->genre == Genre::Taille) {
        curl_off_t longueur = -1;
        // -1 when the server announced no length, which is reported as "Taille inconnue"; a length
        // of 1234 gives "1234".
        if (curl_easy_getinfo(operation->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur) !=
                CURLE_OK ||
            longueur < 0)
            m_erreur = QStringLiteral("Taille inconnue");
        else
            m_texte = QString::number(longueur);
    } else if (operation->genre == Genre::Texte)
        m_texte = decoderTexte(operation->recu);
    m_enExecution = false;
    Q_EMIT Termine();
}

// Commands that need no server end on the next turn of the event loop, as a transfer does.
void TransfertInternet::finirPlusTard() {
    // The queued call keeps the current number; an arreter or a new command before it runs makes
    // it stale, and it then does nothing.
    const quint64 numero = m_numero;
    QMetaObject::invokeMethod(
        this,
        [this, numero] {
            if (numero != m_numero || !m_enExecution)
                return;
            m_enExecution = false;
            Q_EMIT Termine();
        },
        Qt::QueuedConnection);
}

void TransfertInternet::arreter() {
    // Bumping the number voids any queued finirPlusTard, and retirer removes the handle without
    // calling finir, so a stopped command never emits Termine.
    ++m_numero;
    if (m_operation) {
        m_multi->retirer(m_operation->easy);
        m_operation.reset();
    }
    m_enExecution = false;
}
