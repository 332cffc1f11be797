#pragma once

#include "about/dossierdistant.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class CurlMulti;
class ReglagesCurl;

// How long a transfer may take before it is given up.
struct DelaisTransfert {
    std::chrono::milliseconds connexion{10'000};       // to reach the server
    std::chrono::milliseconds reponse{20'000};         // a whole text answer, listing or size
    std::chrono::milliseconds telechargement{600'000}; // a whole download
    std::chrono::seconds lenteur{30};                  // a download receiving nothing for that long
};

// The internet transfer component: fetches a URL as text, and runs one file-transfer
// command at a time (see commandetransfert.h), over HTTP, HTTPS, FTP or FTPS with the
// server's certificate checked. Nothing blocks: an operation runs on the event loop and
// raises Termine when it is over, enExecution() being true meanwhile. A failed operation
// leaves its reason, in French, in derniereErreur(); each operation starts without one.
// A download is written to a temporary file that takes the file's name once complete.
class TransfertInternet : public QObject {
    Q_OBJECT

public:
    explicit TransfertInternet(QObject* parent = nullptr);
    ~TransfertInternet() override;

    void setDelais(const DelaisTransfert& delais) { m_delais = delais; }
    // The most a text answer (a fetch, a listing) may hold, in bytes.
    void setTailleMaximale(qint64 octets) { m_tailleMaximale = octets; }
    // The remote folder the commands start from.
    void setDossierDistant(const QString& url) { m_distant.definir(url); }
    // The only local folder "lcd" may choose, and downloads be written into.
    void setDossierTelechargement(const QString& dossier) { m_dossierPermis = dossier; }
    // A file of the certificate authorities a server's certificate is checked against, for
    // a server with a certificate of its own; empty, the system's authorities.
    void setAutorites(const QString& fichier) { m_autorites = fichier; }

    // Fetches `url`; its text is then in texte().
    void ouvrirUrl(const QString& url);
    void executer(const QString& commande);
    // Stops what runs, without raising Termine; a download under way leaves no file.
    void arreter();

    bool enExecution() const { return m_enExecution; }
    QString derniereErreur() const { return m_erreur; }
    void effacerErreur() { m_erreur.clear(); }
    // What the last fetch, listing, SIZE or PWD gave.
    QString texte() const { return m_texte; }

Q_SIGNALS:
    void Termine();

private:
    struct Operation;
    enum class Genre { Texte, Taille, Fichier };

    void demarrer(const QString& url, Genre genre, const QString& fichier = QString(),
                  bool nomsSeulement = false);
    void reglerOperation(ReglagesCurl& reglages, Operation& operation, bool nomsSeulement) const;
    void finir(int code, const QString& panne);
    void finirPlusTard();
    void lcd(const QString& dossier);
    void get(const QStringList& parametres);

    std::unique_ptr<CurlMulti> m_multi;
    std::unique_ptr<Operation> m_operation;
    DelaisTransfert m_delais;
    qint64 m_tailleMaximale = 256 * 1024;
    DossierDistant m_distant;
    QString m_dossierPermis;
    QString m_autorites;
    QString m_dossierLocal;
    QString m_erreur;
    QString m_texte;
    bool m_enExecution = false;
    quint64 m_numero = 0; // of the operation under way
};
