// The update server's answer, taken apart as the update check does: its text, its kind,
// its lines one by one, each read as a transfer command; the remote folder moves and the
// files they name, and the local names downloads would take, which must stay inside the
// download folder.
#include "about/commandetransfert.h"
#include "about/dossierdistant.h"
#include "about/dossiertelechargement.h"
#include "about/requetemiseajour.h"
#include "core/decodagetexte.h"
#include "entreefuzz.h"

#include <QDir>

namespace {

// An empty download folder for each input.
QString dossierTelechargement() {
    const QString dossier = dossierFuzz().filePath(QStringLiteral("miseajour"));
    QDir(dossier).removeRecursively();
    QDir().mkpath(dossier);
    return QDir(dossier).canonicalPath();
}

void telecharger(const QString& dossier, const QString& nom) {
    const CheminLocal local = cheminTelechargement(dossier, nom);
    verifier(local.chemin.isEmpty() != local.erreur.isEmpty());
    if (!local.chemin.isEmpty())
        verifier(local.chemin.startsWith(dossier + QLatin1Char('/')) &&
                 !local.chemin.contains(QStringLiteral("/../")));
}

void executer(const CommandeTransfert& commande, DossierDistant& distant, const QString& dossier) {
    const QString premier = commande.parametres.value(0);
    switch (commande.verbe) {
    case Verbe::Get:
        distant.urlFichier(premier);
        telecharger(dossier, commande.parametres.value(1, DossierDistant::nomFinal(premier)));
        break;
    case Verbe::Cd:
        distant.changer(premier);
        break;
    case Verbe::Cdup:
        distant.monter();
        break;
    case Verbe::Dir:
    case Verbe::Ls:
    case Verbe::Size:
        distant.urlDossier(premier);
        break;
    case Verbe::Lcd:
        memeDossier(premier, dossier);
        break;
    default:
        break;
    }
    verifier(distant.chemin().startsWith(QLatin1Char('/')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const EntreeFuzz entree(donnees, taille);
    QString reponse = decoderTexte(entree.octets());
    if (genreReponse(reponse) != GenreReponse::Commandes)
        return 0;
    const QString dossier = dossierTelechargement();
    DossierDistant distant;
    distant.definir(dossierDistant(urlMiseAJour(QStringLiteral("http://127.0.0.1:8080/maj"),
                                                QStringLiteral("plixor_boucherie"), {1, 0, 0})));
    while (!reponse.isEmpty()) {
        const qsizetype avant = reponse.size();
        const CommandeTransfert commande = lireCommande(prochaineLigne(reponse));
        verifier(reponse.size() < avant);
        verifier(commande.verbe != Verbe::Refuse || !commande.erreur.isEmpty());
        if (commande.erreur.isEmpty())
            executer(commande, distant, dossier);
    }
    return 0;
}
