/*
 * Turns the period's invoices and payments into balanced double-entry records and numbers them per
 * journal. ecritureFacture and ecriturePaiement each build one entry with numero 0. They use ligne
 * to set the direction of every amount and ligneClient for the client side with its matching
 * letter. ecrituresComptables collects the entries, sorts them by date and journal, and only then
 * assigns numbers, so the numbering depends on the sort.
 */
#include "exports/ecriturescomptables.h"

#include <algorithm>

namespace {

const QString journalVentes = QStringLiteral("VT");
const QString journalBanque = QStringLiteral("BQ");
const QString journalCaisse = QStringLiteral("CA");

// A line of `montant` in the direction of a debit: debited when positive, else credited
// with the opposite.
LigneComptable ligne(const QString& compte, const QString& libelle, Montant montant) {
    LigneComptable l;
    l.compte = compte;
    l.libelleCompte = libelle;
    // Zero is not greater than zero, so a zero amount lands on the credit side as zero. Example:
    // 120 debits 120, and -120 credits 120.
    if (Montant() < montant)
        l.debit = montant;
    else
        l.credit = -montant;
    return l;
}

LigneComptable ligneClient(const ReglagesFec& reglages, qint64 client, const QString& nom,
                           Montant montant, const QString& lettrage, const PiecesPeriode& pieces) {
    LigneComptable l = ligne(reglages.compteClients, QStringLiteral("Clients"), montant);
    l.auxiliaire = reglages.compteAuxiliaire(client);
    l.libelleAuxiliaire = nom;
    l.lettrage = lettrage;
    // The matching date is looked up by letter only when the line has a letter; otherwise it stays
    // unset.
    if (!lettrage.isEmpty())
        l.dateLettrage = pieces.datesLettrage.value(lettrage);
    return l;
}

// Stored totals are negative for an invoice: its sales and VAT are credited, the client
// debited with their sum, so the entry balances whatever the rates.
EcritureComptable ecritureFacture(const FactureLue& facture, const ReglagesFec& reglages,
                                  const PiecesPeriode& pieces) {
    QList<LigneComptable> lignes;
    Montant ttc;
    // Example: a rate with ht -100 and tva -20 credits sales with 100 and VAT with 20. ttc becomes
    // -120, so the client is debited with 120.
    for (const TotauxTVA::Taux& taux : facture.parTaux) {
        ttc += taux.ht + taux.tva;
        // Zero amounts write no line, so a rate with no VAT leaves only its sales line.
        if (taux.ht != Montant())
            lignes.append(ligne(reglages.compteVentes(taux.taux),
                                QStringLiteral("Ventes ") + taux.taux.texte(), taux.ht));
        if (taux.tva != Montant())
            lignes.append(ligne(reglages.compteTva(taux.taux),
                                QStringLiteral("TVA collectée ") + taux.taux.texte(), taux.tva));
    }
    // The client line goes first in the entry, before the sales and VAT lines.
    lignes.prepend(
        ligneClient(reglages, facture.client, facture.nom, -ttc, facture.lettrage, pieces));
    // A positive sum means the stored totals were positive, which marks a credit note; its client
    // line is then credited.
    const QString genre = Montant() < ttc ? QStringLiteral("Avoir ") : QStringLiteral("Facture ");
    return {journalVentes,
            QStringLiteral("Ventes"),
            0,
            facture.date,
            facture.numero,
            genre + facture.numero + QLatin1Char(' ') + facture.nom,
            lignes};
}

EcritureComptable ecriturePaiement(const PaiementLu& paiement, const ReglagesFec& reglages,
                                   const PiecesPeriode& pieces) {
    const bool caisse = reglages.enCaisse(paiement.type);
    const QString libelleCompte = caisse ? QStringLiteral("Caisse") : QStringLiteral("Banque");
    // Example: a payment of 120 debits the bank or cash account with 120 and credits the client
    // with 120. A negative amount reverses both sides.
    return {caisse ? journalCaisse : journalBanque,
            libelleCompte,
            0,
            paiement.date,
            QString::number(paiement.id),
            QStringLiteral("Paiement ") + paiement.type.trimmed() + QLatin1Char(' ') + paiement.nom,
            {ligne(caisse ? reglages.compteCaisse : reglages.compteBanque, libelleCompte,
                   paiement.montant),
             ligneClient(reglages, paiement.client, paiement.nom, -paiement.montant,
                         paiement.lettrage, pieces)}};
}

int rangJournal(const QString& journal) {
    // Any journal other than VT and BQ ranks 2, the cash journal. The rank also indexes the
    // counters below.
    return journal == journalVentes ? 0 : journal == journalBanque ? 1 : 2;
}

} // namespace

QList<EcritureComptable> ecrituresComptables(const PiecesPeriode& pieces,
                                             const ReglagesFec& reglages) {
    QList<EcritureComptable> ecritures;
    for (const FactureLue& facture : pieces.factures)
        ecritures.append(ecritureFacture(facture, reglages, pieces));
    for (const PaiementLu& paiement : pieces.paiements)
        ecritures.append(ecriturePaiement(paiement, reglages, pieces));
    // Documents are read in date order: a stable sort keeps it within each journal.
    std::stable_sort(ecritures.begin(), ecritures.end(),
                     [](const EcritureComptable& a, const EcritureComptable& b) {
                         return std::pair(a.date, rangJournal(a.journal)) <
                                std::pair(b.date, rangJournal(b.journal));
                     });
    // There is one counter per journal, each starting at 1. For example, VT entries on 2 and 5
    // January and a BQ entry on 3 January are numbered VT 1, BQ 1, VT 2.
    int suivants[3] = {1, 1, 1};
    for (EcritureComptable& ecriture : ecritures)
        ecriture.numero = suivants[rangJournal(ecriture.journal)]++;
    return ecritures;
}
