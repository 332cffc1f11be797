// Input: texts parted by bytes 0x01: a product tag, a typed text (quantity, payment date
// and amount), a button caption and a stored number, a sale line text, a stored date.
// The readers of the row texts that one screen writes and another takes apart: the product
// tag and the typed quantity of the till, the sale line text read back by the reversal and
// by the invoice page, the typed payment date and amount, and the stored highest invoice and
// matching numbers the next ones are counted from.
#include "accounts/ajoutpaiement.h"
#include "accounts/annulationfacture.h"
#include "accounts/lettrage.h"
#include "accounts/numerosuivant.h"
#include "applicationfuzz.h"
#include "core/conversion.h"
#include "entreefuzz.h"
#include "printing/compositionfacture.h"
#include "printing/surfaceenregistree.h"
#include "till/vente.h"

#include <cmath>

namespace {

bool chiffres(const QString& texte, qsizetype nombre) {
    if (texte.size() != nombre)
        return false;
    for (const QChar c : texte)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void venteALaCaisse(const QString& etiquette, QString quantiteTapee, const QString& caption) {
    const TarifProduit tarif = lireEtiquette(etiquette);
    verifier(std::isfinite(tarif.prix) &&
             (!tarif.taux || (tarif.taux->centiemes() >= 0 && tarif.taux->centiemes() <= 10000)));
    const double quantite = lireQuantite(quantiteTapee);
    verifier(std::isfinite(quantite));
    const QString libelle =
        libelleVente(ligne1Vente(caption, QStringLiteral("FR12")), ligne2Vente(quantite, tarif));
    verifier(libelle.startsWith(caption.section(QLatin1Char('\n'), 0, 0).section(u'\r', 0, 0)));
}

// One invoice of one line of text `libelle` dated `date`, composed as the preview does.
void pageDeFacture(const QString& libelle, const QString& date) {
    DonneesFacture donnees;
    donnees.totaux =
        TotauxFacture{QDateTime(QDate(2005, 3, 16), QTime(9, 0)), -10, -0.55, -10.55, {}};
    donnees.lignes = {{QStringLiteral("1"), date, libelle, QStringLiteral("00000001"), tauxReduit},
                      {QStringLiteral("2"), date, texteAnnulation(libelle),
                       QStringLiteral("00000001"), TauxTVA::depuisCentiemes(2000)}};
    donnees.nom = QStringLiteral("DUPONT");
    SurfaceEnregistree surface(policeCorps());
    CompositionFacture(donnees, surface, EnTete()).imprimer(toutesLesPages);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    creerApplicationFuzz(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const EntreeFuzz entree(donnees, taille);
    const QList<QString> textes = entree.textes(5);
    venteALaCaisse(textes[0], textes[1], textes[2]);

    verifier(texteAnnulation(textes[3]).startsWith(QStringLiteral("ANNULATION ")));
    pageDeFacture(textes[3], textes[4]);

    if (const std::optional<QDate> date = lireDatePaiement(textes[1]))
        verifier(date->isValid());
    verifier(std::isfinite(lireMontantPaiement(textes[1])));

    // Seven characters, the last seven of the next number ("00000-2" after a hand-typed -3).
    verifier(lettrageSuivant(textes[2]).size() == 7);
    if (LireNombre(textes[2]) >= 0)
        verifier(chiffres(lettrageSuivant(textes[2]), 7));
    const double lu = LireNombre(textes[2]);
    if (std::fabs(lu) < 1e15)
        verifier(numeroSuivant(textes[2]) == static_cast<qint64>(lu) + 1);
    return 0;
}
