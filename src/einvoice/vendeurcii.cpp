#include "einvoice/vendeurcii.h"

#include "core/contexteapplication.h"
#include "core/parametreini.h"
#include "einvoice/adressecii.h"

#include <QRegularExpression>

namespace {

const QString section = QStringLiteral("boutique");

QString reglage(const ContexteApplication& contexte, const QString& cle) {
    return contexte.parametre(section, cle, QString(), Lire).trimmed();
}

QString sansEspaces(QString texte) {
    texte.remove(QRegularExpression(QStringLiteral(R"(\s)")));
    return texte;
}

// The legal form, capital and registration, as one note: "SARL au capital de 8000 €,
// RCS Paris 123 456 789".
QString mentionsLegales(const ContexteApplication& contexte) {
    QStringList parties;
    const QString forme = reglage(contexte, QStringLiteral("forme juridique"));
    const QString capital = reglage(contexte, QStringLiteral("capital"));
    if (!forme.isEmpty())
        parties.append(forme);
    if (!capital.isEmpty())
        parties.append(QStringLiteral("au capital de %1 €").arg(capital));
    QString mention = parties.join(QLatin1Char(' '));
    const QString rcs = reglage(contexte, QStringLiteral("rcs"));
    if (!rcs.isEmpty())
        mention += (mention.isEmpty() ? QString() : QStringLiteral(", ")) + rcs;
    return mention;
}

QList<NoteCii> notes(const ContexteApplication& contexte, bool tvaSurDebits) {
    QList<NoteCii> notes;
    const QString legales = mentionsLegales(contexte);
    if (!legales.isEmpty())
        notes.append({QStringLiteral("REG"), legales});
    notes.append({QStringLiteral("PMD"),
                  QStringLiteral("En cas de retard de paiement, une pénalité égale à trois fois "
                                 "le taux d'intérêt légal est exigible.")});
    notes.append({QStringLiteral("PMT"),
                  QStringLiteral("Indemnité forfaitaire pour frais de recouvrement en cas de "
                                 "retard de paiement : 40 €.")});
    notes.append({QStringLiteral("AAB"), QStringLiteral("Pas d'escompte pour paiement anticipé.")});
    if (tvaSurDebits)
        notes.append({QStringLiteral("TXD"), QStringLiteral("TVA acquittée sur les débits.")});
    return notes;
}

} // namespace

DonneesVendeur lireVendeur(const ContexteApplication& contexte) {
    DonneesVendeur vendeur;
    PartieCii& partie = vendeur.partie;
    partie.nom = reglage(contexte, QStringLiteral("raison sociale"));
    lireAdresse(reglage(contexte, QStringLiteral("adresse")), partie);
    const QString codePostal = reglage(contexte, QStringLiteral("code postal"));
    const QString ville = reglage(contexte, QStringLiteral("ville"));
    if (!codePostal.isEmpty())
        partie.codePostal = codePostal;
    if (!ville.isEmpty())
        partie.ville = ville;
    const QString pays = reglage(contexte, QStringLiteral("pays"));
    partie.pays = pays.isEmpty() ? QStringLiteral("FR") : pays.toUpper();
    partie.siret = sansEspaces(reglage(contexte, QStringLiteral("siret")));
    partie.siren = partie.siret.left(9);
    partie.tva = sansEspaces(reglage(contexte, QStringLiteral("tva intracommunautaire")));
    vendeur.conditionsPaiement = reglage(contexte, QStringLiteral("conditions de paiement"));
    vendeur.iban = sansEspaces(reglage(contexte, QStringLiteral("iban")));
    vendeur.tvaSurDebits =
        reglage(contexte, QStringLiteral("tva sur les debits")).toLower() == QStringLiteral("oui");
    vendeur.notes = notes(contexte, vendeur.tvaSurDebits);
    for (const QString& famille :
         reglage(contexte, QStringLiteral("familles de services")).split(QLatin1Char(';')))
        if (!famille.trimmed().isEmpty())
            vendeur.famillesServices.append(famille.trimmed().toLower());
    return vendeur;
}

QStringList donneesManquantes(const DonneesVendeur& vendeur) {
    QStringList manquantes;
    if (vendeur.partie.siret.isEmpty())
        manquantes.append(QStringLiteral("le SIRET de la boutique"));
    if (vendeur.partie.nom.isEmpty())
        manquantes.append(QStringLiteral("sa raison sociale"));
    if (vendeur.partie.tva.isEmpty())
        manquantes.append(QStringLiteral("son numéro de TVA intracommunautaire"));
    if (vendeur.conditionsPaiement.isEmpty())
        manquantes.append(QStringLiteral("ses conditions de paiement"));
    return manquantes;
}
