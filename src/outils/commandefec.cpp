/*
 * Exports an FEC for a date range into a folder, from the program's database or one given as the
 * fourth argument. The accounting settings and shop details are read from the program's settings
 * file.
 */
#include "outils/commandefec.h"

#include "core/demarrage.h"
#include "exports/exportfec.h"
#include "outils/baseoutils.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"

#include <QDate>

int commandeFec(const QStringList& arguments) {
    // An absent or malformed date gives an invalid QDate, which the check below rejects along with
    // a wrong argument count.
    const QDate du = QDate::fromString(arguments.value(0), Qt::ISODate);
    const QDate au = QDate::fromString(arguments.value(1), Qt::ISODate);
    if (arguments.size() < 3 || arguments.size() > 4 || !du.isValid() || !au.isValid()) {
        ecrireErreur(
            QStringLiteral("Usage : plixor_outils fec AAAA-MM-JJ AAAA-MM-JJ DOSSIER [BASE]"));
        return sortieErreur;
    }
    const QString chemin = arguments.size() == 4 ? arguments.at(3) : cheminBaseProgramme();
    BaseOutils base(chemin);
    if (!base.erreur().isEmpty()) {
        ecrireErreur(QStringLiteral("La base « %1 » n'a pas pu être ouverte : %2")
                         .arg(chemin, base.erreur()));
        return sortieErreur;
    }
    const ProgramLocation programme = programmeBoutique();
    // Both the settings and the shop details come from the same settings file beside the program,
    // whatever database path was given. On success, the returned text is printed as is.
    const Resultat<QString> ecrit = exporterFec(base.base(), du, au, arguments.at(2),
                                                lireReglagesFec(nomFichierParametres, programme),
                                                lireBoutiqueFec(nomFichierParametres, programme));
    if (!ecrit.reussi()) {
        ecrireErreur(ecrit.erreur);
        return sortieErreur;
    }
    ecrireSortie(ecrit.valeur);
    return sortieReussie;
}
