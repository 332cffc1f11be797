#include "core/demarrage.h"

#include "core/conversion.h"
#include "core/dossierparametres.h"
#include "core/parametreini.h"
#include "core/sauvegarde.h"

#include <cmath>
#include <limits>

std::optional<qint16> entier16(double valeur) {
    const double arrondi = std::nearbyint(valeur);
    if (!std::isfinite(arrondi) || arrondi < std::numeric_limits<qint16>::min() ||
        arrondi > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(arrondi);
}

int numeroSauvegardeSuivant(const QString& numero, const QString& nombre) {
    int suivant = entier16(LireNombre(numero) + 1).value_or(0);
    const int limite = entier16(LireNombre(nombre)).value_or(0);
    // A negative number would name copies outside the rotation that are never replaced.
    if (limite < suivant || suivant < 0)
        suivant = 0;
    return suivant;
}

QStringList ResultatDemarrage::messages() const {
    QStringList textes;
    if (!erreurParametres.isEmpty())
        textes.append(erreurParametres);
    if (!erreurSauvegarde.isEmpty())
        textes.append(QStringLiteral("La sauvegarde n'a pas pu être faite : ") + erreurSauvegarde);
    if (!erreurBase.isEmpty())
        textes.append(QStringLiteral("Erreur Ouverte Base de données : ") + erreurBase);
    return textes;
}

ResultatDemarrage demarrer(ContexteApplication& contexte) {
    const ProgramLocation& programme = contexte.programme();
    contexte.FichierParametres = nomFichierParametres;
    const QString section = QStringLiteral("system");
    ResultatDemarrage resultat;
    // Without a package or an install to prepare it, the machine-wide folder is made here
    // as they make it; a folder named by PLIXOR_WINDOWS_DIR is the caller's to prepare.
    if (qEnvironmentVariableIsEmpty("PLIXOR_WINDOWS_DIR"))
        resultat.erreurParametres =
            creerDossierParametres(dossierParametresParDefaut(), groupeBoutique());
    // The copy is taken of the database about to be opened, wherever it is kept.
    resultat.cheminBase = contexte.parametre(section, QStringLiteral("database"),
                                             programme.defaultDatabasePath(), LireEtGarderDefaut);

    const QString numero = contexte.parametre(section, QStringLiteral("sauvegardes numero"),
                                              QStringLiteral("0"), LireEtGarderDefaut);
    const QString nombre = contexte.parametre(section, QStringLiteral("sauvegardes nombre"),
                                              QStringLiteral("30"), LireEtGarderDefaut);
    resultat.numeroSauvegarde = numeroSauvegardeSuivant(numero, nombre);
    const ResultatSauvegarde copie =
        sauvegarderBase(resultat.cheminBase, programme, resultat.numeroSauvegarde);
    resultat.copieFaite = copie.faite;
    resultat.erreurSauvegarde = copie.erreur;
    contexte.parametre(section, QStringLiteral("sauvegardes numero"),
                       TexteNombreParametre(resultat.numeroSauvegarde), Ecrire);

    resultat.erreurBase = contexte.ouvrirBaseDonnees(resultat.cheminBase);
    return resultat;
}
