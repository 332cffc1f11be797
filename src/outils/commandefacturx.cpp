/*
 * Prints the Factur-X XML carried in a PDF. Readability is checked first, so a file that cannot be
 * opened gives status 2, while a readable file with no XML gives 1.
 */
#include "outils/commandefacturx.h"

#include "einvoice/lecturefacturx.h"
#include "outils/codesortie.h"
#include "outils/ecriture.h"

#include <QFileInfo>

int commandeLireFacturX(const QStringList& arguments) {
    if (arguments.size() != 1) {
        ecrireErreur(QStringLiteral("Usage : plixor_outils facturx-lire FICHIER"));
        return sortieErreur;
    }
    const QString chemin = arguments.first();
    if (!QFileInfo(chemin).isReadable()) {
        ecrireErreur(QStringLiteral("Le fichier « %1 » n'a pas pu être ouvert.").arg(chemin));
        return sortieErreur;
    }
    QString erreur;
    const auto xml = lireXmlFacturX(chemin, erreur);
    if (!xml) {
        ecrireErreur(erreur);
        return sortieDefaut;
    }
    // The extracted bytes are decoded as UTF-8 before printing.
    ecrireSortie(QString::fromUtf8(*xml));
    return sortieReussie;
}
