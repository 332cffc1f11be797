/*
 * Looks up the first argument in a table of command functions keyed by name and calls the match
 * with the remaining arguments. A missing or unknown name prints the usage on standard error and
 * returns the error status. To add a command, add an entry to the table and a line to the usage
 * text.
 */
#include "outils/commandes.h"

#include "outils/codesortie.h"
#include "outils/commandearchiver.h"
#include "outils/commandefacturx.h"
#include "outils/commandefec.h"
#include "outils/commandemigrer.h"
#include "outils/commandetracabilite.h"
#include "outils/commandeverifier.h"
#include "outils/ecriture.h"

#include <functional>
#include <map>

namespace {

// The usage goes to standard error. After an unknown name it follows the "Commande inconnue" line;
// with no arguments at all it is printed alone.
const QString usage = QStringLiteral(
    "Usage : plixor_outils COMMANDE [ARGUMENTS]\n"
    "Commandes :\n"
    "  verifier [BASE]   vérifie le journal de la base (par défaut, celle du programme)\n"
    "  archiver AAAA-MM|AAAA DOSSIER [BASE]\n"
    "                    écrit dans DOSSIER l'archive signée du journal de la période\n"
    "  verifier-archive FICHIER\n"
    "                    vérifie la signature et les empreintes d'une archive\n"
    "  fec AAAA-MM-JJ AAAA-MM-JJ DOSSIER [BASE]\n"
    "                    écrit dans DOSSIER le fichier des écritures comptables de la période\n"
    "  tracabilite AAAA-MM-JJ AAAA-MM-JJ FICHIER.csv [--code CODE] [BASE]\n"
    "                    écrit le registre de traçabilité de la période en CSV\n"
    "  migrer postgresql://UTILISATEUR@SERVEUR:PORT/BASE [BASE]\n"
    "                    copie la base SQLite dans une base PostgreSQL vide, puis la vérifie\n"
    "  facturx-lire FICHIER\n"
    "                    affiche la facture XML d'un PDF Factur-X\n"
    "Codes de sortie : 0 réussite, 1 défaut trouvé, 2 usage ou ouverture impossible.\n");

using Commande = std::function<int(const QStringList&)>;

// The table is built on the first call as a function-local static, and every later lookup shares
// it.
const std::map<QString, Commande>& commandes() {
    static const std::map<QString, Commande> toutes{
        {QStringLiteral("verifier"), commandeVerifier},
        {QStringLiteral("archiver"), commandeArchiver},
        {QStringLiteral("verifier-archive"), commandeVerifierArchive},
        {QStringLiteral("fec"), commandeFec},
        {QStringLiteral("tracabilite"), commandeTracabilite},
        {QStringLiteral("facturx-lire"), commandeLireFacturX},
        {QStringLiteral("migrer"), commandeMigrer},
    };
    return toutes;
}

} // namespace

int lancerCommande(const QStringList& arguments) {
    // value(0) returns an empty string for an empty list, which matches no key. A bare call with
    // no command therefore reaches the usage branch without indexing past the end.
    const auto commande = commandes().find(arguments.value(0));
    if (commande == commandes().end()) {
        if (!arguments.isEmpty())
            ecrireErreur(QStringLiteral("Commande inconnue : « %1 ».").arg(arguments.first()));
        ecrireErreur(usage);
        return sortieErreur;
    }
    // The command name is removed before the call: "verifier base.db" calls commandeVerifier with
    // just ["base.db"].
    return commande->second(arguments.mid(1));
}
