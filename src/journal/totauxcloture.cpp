/*
 * Converts a closing's totals to and from the records its journal entry stores, and sums shorter
 * periods' totals. enregistrementsCloture writes one record per table name, with amounts in cents
 * and rates in hundredths. lireTotauxCloture finds records by table name and reads them back,
 * failing when a count record or GRANDTOTAL is absent. Per-rate bases sit in a std::map keyed by
 * TauxTVA, so they are written and summed in ascending rate order.
 */
#include "journal/totauxcloture.h"

namespace {

using Champ = QPair<QString, QVariant>;

Champ centimes(const char* nom, Montant montant) {
    return {QString::fromLatin1(nom), montant.centimes()};
}

// Each count record holds a nombre field and one amount field named ttc, except PAIEMENTS, whose
// amount is passed in as "montant".
Enregistrement compte(const char* table, const TotauxCloture::Compte& compte,
                      const char* nomMontant = "ttc") {
    return {QString::fromLatin1(table),
            {{QStringLiteral("nombre"), compte.nombre}, centimes(nomMontant, compte.montant)}};
}

// Returns the first record of that table, so a later duplicate is ignored. The pointer points into
// the list and stays valid only while the list is unchanged.
const Enregistrement* trouver(const QList<Enregistrement>& enregistrements, const char* table) {
    for (const Enregistrement& enregistrement : enregistrements)
        if (enregistrement.table == QLatin1String(table))
            return &enregistrement;
    return nullptr;
}

// A missing field gives an invalid QVariant whose toLongLong is 0, so an absent amount reads as
// zero cents rather than failing.
Montant lireMontant(const Enregistrement& enregistrement, const char* nom) {
    return Montant::depuisCentimes(enregistrement.valeur(QString::fromLatin1(nom)).toLongLong());
}

bool lireCompte(const QList<Enregistrement>& enregistrements, const char* table,
                TotauxCloture::Compte& compte, const char* nomMontant = "ttc") {
    const Enregistrement* enregistrement = trouver(enregistrements, table);
    if (!enregistrement)
        return false;
    compte.nombre = enregistrement->valeur(QStringLiteral("nombre")).toLongLong();
    compte.montant = lireMontant(*enregistrement, nomMontant);
    return true;
}

void ajouter(TotauxCloture::Compte& compte, const TotauxCloture::Compte& autre) {
    compte.nombre += autre.nombre;
    compte.montant += autre.montant;
}

} // namespace

Montant TotauxCloture::totalHt() const {
    Montant total;
    for (const auto& [taux, base] : parTaux)
        total += base.ht;
    return total;
}

Montant TotauxCloture::totalTva() const {
    Montant total;
    for (const auto& [taux, base] : parTaux)
        total += base.tva;
    return total;
}

// Grand totals are left untouched because they are perpetual running figures, not sums over
// sub-periods. A rate found only in `autre` is created by operator[] with default amounts before
// adding. For example, a day with only 5.5 % added to a day with only 20 % gives a map holding
// both rates.
TotauxCloture& TotauxCloture::operator+=(const TotauxCloture& autre) {
    ajouter(ventes, autre.ventes);
    ajouter(annulations, autre.annulations);
    ajouter(factures, autre.factures);
    ajouter(avoirs, autre.avoirs);
    ajouter(paiements, autre.paiements);
    for (const auto& [taux, base] : autre.parTaux) {
        parTaux[taux].ht += base.ht;
        parTaux[taux].tva += base.tva;
    }
    return *this;
}

QList<Enregistrement> enregistrementsCloture(const QString& genre, const QString& periode,
                                             const TotauxCloture& totaux) {
    QList<Enregistrement> enregistrements{
        {QStringLiteral("PERIODE"),
         {{QStringLiteral("genre"), genre}, {QStringLiteral("periode"), periode}}},
        compte("VENTES", totaux.ventes),
        compte("ANNULATIONS", totaux.annulations),
        compte("FACTURES", totaux.factures),
        compte("AVOIRS", totaux.avoirs),
        compte("PAIEMENTS", totaux.paiements, "montant"),
    };
    // Each TVA record also stores ttc = ht + tva for its rate, though lireTotauxCloture reads back
    // only ht and tva.
    for (const auto& [taux, base] : totaux.parTaux)
        enregistrements.append({QStringLiteral("TVA"),
                                {{QStringLiteral("taux"), taux.centiemes()},
                                 centimes("ht", base.ht),
                                 centimes("tva", base.tva),
                                 centimes("ttc", base.ht + base.tva)}});
    enregistrements.append({QStringLiteral("TOTAUX"),
                            {centimes("ht", totaux.totalHt()), centimes("tva", totaux.totalTva()),
                             centimes("ttc", totaux.totalTtc())}});
    enregistrements.append(
        {QStringLiteral("GRANDTOTAL"),
         {centimes("ht", totaux.grandTotalHt), centimes("ttc", totaux.grandTotalTtc)}});
    return enregistrements;
}

// Only GRANDTOTAL and the five count records are required. PERIODE and TOTAUX are not read, TOTAUX
// being recomputable from the rates, and no TVA record at all is accepted, as for a period with no
// sales.
std::optional<TotauxCloture> lireTotauxCloture(const QList<Enregistrement>& enregistrements) {
    TotauxCloture totaux;
    const Enregistrement* grandTotal = trouver(enregistrements, "GRANDTOTAL");
    if (!grandTotal || !lireCompte(enregistrements, "VENTES", totaux.ventes) ||
        !lireCompte(enregistrements, "ANNULATIONS", totaux.annulations) ||
        !lireCompte(enregistrements, "FACTURES", totaux.factures) ||
        !lireCompte(enregistrements, "AVOIRS", totaux.avoirs) ||
        !lireCompte(enregistrements, "PAIEMENTS", totaux.paiements, "montant"))
        return std::nullopt;
    for (const Enregistrement& enregistrement : enregistrements)
        if (enregistrement.table == QLatin1String("TVA"))
            totaux.parTaux[TauxTVA::depuisCentiemes(
                enregistrement.valeur(QStringLiteral("taux")).toInt())] = {
                lireMontant(enregistrement, "ht"), lireMontant(enregistrement, "tva")};
    totaux.grandTotalHt = lireMontant(*grandTotal, "ht");
    totaux.grandTotalTtc = lireMontant(*grandTotal, "ttc");
    return totaux;
}
