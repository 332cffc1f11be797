#include "demarrage.h"

#include "conversion.h"
#include "parametreini.h"
#include "shopdatabase.h"

#include <QDir>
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

ResultatDemarrage demarrer(ContexteApplication& contexte) {
    const ProgramLocation& programme = contexte.programme();
    contexte.FichierParametres = nomFichierParametres;
    QDir().mkpath(programme.backupFolder());

    const QString section = QStringLiteral("system");
    const QString numero = contexte.parametre(section, QStringLiteral("sauvegardes numero"),
                                              QStringLiteral("0"), LireEtGarderDefaut);
    const QString nombre = contexte.parametre(section, QStringLiteral("sauvegardes nombre"),
                                              QStringLiteral("30"), LireEtGarderDefaut);
    ResultatDemarrage resultat;
    resultat.numeroSauvegarde = numeroSauvegardeSuivant(numero, nombre);
    resultat.copieFaite = copierBase(programme.defaultDatabasePath(),
                                     programme.backupPath(resultat.numeroSauvegarde));
    contexte.parametre(section, QStringLiteral("sauvegardes numero"),
                       TexteNombreParametre(resultat.numeroSauvegarde), Ecrire);

    resultat.cheminBase = contexte.parametre(section, QStringLiteral("database"),
                                             programme.defaultDatabasePath(), LireEtGarderDefaut);
    resultat.erreurBase = contexte.ouvrirBaseDonnees(resultat.cheminBase);
    return resultat;
}
