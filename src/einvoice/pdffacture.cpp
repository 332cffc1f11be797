#include "einvoice/pdffacture.h"

#include "core/fichiersdurables.h"
#include "einvoice/finitionpdf.h"
#include "einvoice/lecturefacturecii.h"
#include "einvoice/xmlcii.h"
#include "printing/documentpdf.h"

#include <QFile>

namespace {

// The page as Qt draws it goes to a file beside the target, which the finishing turns
// into the target; when the finishing fails, that page becomes the target as it is.
PdfFacture ecrireFacturX(const QString& chemin, const std::function<void(Surface&)>& composer,
                         const FactureCii& facture) {
    const QString page = chemin + QStringLiteral(".page");
    if (!ecrireDocumentPdf(page, composer)) {
        QFile::remove(page);
        return {};
    }
    const QString echec = finirFacturX(page, chemin, xmlCii(facture), QDateTime::currentDateTime());
    if (echec.isEmpty()) {
        QFile::remove(page);
        return {true, QString()};
    }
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
