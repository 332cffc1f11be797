#include "einvoice/pdffacture.h"

#include "core/fichiersdurables.h"
#include "einvoice/finitionpdf.h"
#include "einvoice/lecturefacturecii.h"
#include "einvoice/xmlcii.h"
#include "printing/documentpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// The page as Qt draws it goes to a file of the target's name (its title) in a folder
// beside the target, which the finishing turns into the target; when the finishing
// fails, that page becomes the target as it is.
PdfFacture ecrireFacturX(const QString& chemin, const std::function<void(Surface&)>& composer,
                         const FactureCii& facture) {
    const QFileInfo cible(chemin);
    QTemporaryDir dossier(cible.absoluteDir().filePath(QStringLiteral(".facturx-XXXXXX")));
    const QString page = dossier.filePath(cible.fileName());
    if (!dossier.isValid() || !ecrireDocumentPdf(page, composer))
        return {};
    const QString echec = finirFacturX(page, chemin, xmlCii(facture), QDateTime::currentDateTime());
    if (echec.isEmpty())
        return {true, QString()};
    if (remplacerParFichierComplet(page, chemin) != 0)
        return {false, sansFichier(echec)};
    return {true, sansFichier(echec)};
}

} // namespace

PdfFacture ecrirePdfFacture(const QString& chemin, const std::function<void(Surface&)>& composer,
                            const ContexteApplication& contexte, const QString& numero) {
    const FactureCiiLue lue = lireFactureCii(contexte, numero);
    if (lue.facture)
        return ecrireFacturX(chemin, composer, *lue.facture);
    return {ecrireDocumentPdf(chemin, composer), lue.raison};
}
