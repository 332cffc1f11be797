/*
 * Builds the Cross Industry Invoice XML of a Factur-X BASIC invoice from a FactureCii, with one
 * helper per block of the document. xmlCii calls the helpers in the order the CII schema's
 * sequences require: the document context, then the document header, then, inside the trade
 * transaction, each line, the agreement and delivery, and finally the settlement with its VAT
 * breakdown and totals. Every helper writes through the same RedactionCii, which wraps the
 * QXmlStreamWriter. Each ouvrir is matched by one fermer, so every helper leaves the nesting as it
 * found it and the helpers can be called one after another.
 */
#include "einvoice/xmlcii.h"

#include "einvoice/partiecii.h"
#include "einvoice/redactioncii.h"

#include <QXmlStreamWriter>

namespace {

// The operation category of the French reform, as the business process of the document.
QString codeCategorie(CategorieOperation categorie) {
    // Example: CategorieOperation::mixte gives "M1". Biens, and any value outside the three cases,
    // falls through to "B1".
    switch (categorie) {
    case CategorieOperation::services:
        return QStringLiteral("S1");
    case CategorieOperation::mixte:
        return QStringLiteral("M1");
    case CategorieOperation::biens:
        break;
    }
    return QStringLiteral("B1");
}

void ecrireContexte(RedactionCii& r, const FactureCii& facture) {
    r.ouvrir(QStringLiteral("rsm:ExchangedDocumentContext"));
    r.ouvrir(QStringLiteral("ram:BusinessProcessSpecifiedDocumentContextParameter"));
    r.texte(QStringLiteral("ram:ID"), codeCategorie(facture.categorie));
    r.fermer();
    r.ouvrir(QStringLiteral("ram:GuidelineSpecifiedDocumentContextParameter"));
    r.texte(QStringLiteral("ram:ID"), guideFacturX);
    r.fermer();
    r.fermer();
}

void ecrireDocument(RedactionCii& r, const FactureCii& facture) {
    r.ouvrir(QStringLiteral("rsm:ExchangedDocument"));
    r.texte(QStringLiteral("ram:ID"), facture.numero);
    // A credit note (avoir) takes type code 381; any other invoice takes 380.
    r.texte(QStringLiteral("ram:TypeCode"),
            facture.avoir ? QStringLiteral("381") : QStringLiteral("380"));
    r.ouvrir(QStringLiteral("ram:IssueDateTime"));
    r.date(QStringLiteral("udt:DateTimeString"), facture.date);
    r.fermer();
    // Each note becomes its own IncludedNote, in the order of facture.notes. With no notes, no
    // element is written.
    for (const NoteCii& note : facture.notes) {
        r.ouvrir(QStringLiteral("ram:IncludedNote"));
        r.texte(QStringLiteral("ram:Content"), note.texte);
        r.texte(QStringLiteral("ram:SubjectCode"), note.sujet);
        r.fermer();
    }
    r.fermer();
}

void ecrireTaxeLigne(RedactionCii& r, TauxTVA taux) {
    r.ouvrir(QStringLiteral("ram:ApplicableTradeTax"));
    r.texte(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
    // Every line is tagged with category S whatever its rate; only the rate itself varies from
    // line to line.
    r.texte(QStringLiteral("ram:CategoryCode"), QStringLiteral("S"));
    r.texte(QStringLiteral("ram:RateApplicablePercent"), texteTaux(taux));
    r.fermer();
}

// rang is the 1-based position that xmlCii passes in, and it is written as the line's LineID.
void ecrireLigne(RedactionCii& r, const LigneCii& ligne, int rang) {
    r.ouvrir(QStringLiteral("ram:IncludedSupplyChainTradeLineItem"));
    r.ouvrir(QStringLiteral("ram:AssociatedDocumentLineDocument"));
    r.texte(QStringLiteral("ram:LineID"), QString::number(rang));
    r.fermer();
    r.ouvrir(QStringLiteral("ram:SpecifiedTradeProduct"));
    r.texte(QStringLiteral("ram:Name"), ligne.nom);
    r.fermer();
    r.ouvrir(QStringLiteral("ram:SpecifiedLineTradeAgreement"));
    r.ouvrir(QStringLiteral("ram:NetPriceProductTradePrice"));
    r.montant(QStringLiteral("ram:ChargeAmount"), ligne.prixNet);
    r.fermer();
    r.fermer();
    r.ouvrir(QStringLiteral("ram:SpecifiedLineTradeDelivery"));
    r.quantite(QStringLiteral("ram:BilledQuantity"), ligne.quantite, ligne.unite);
    r.fermer();
    r.ouvrir(QStringLiteral("ram:SpecifiedLineTradeSettlement"));
    // The line's tax sits inside its settlement, before the line total, as the schema orders them.
    ecrireTaxeLigne(r, ligne.taux);
    r.ouvrir(QStringLiteral("ram:SpecifiedTradeSettlementLineMonetarySummation"));
    r.montant(QStringLiteral("ram:LineTotalAmount"), ligne.montant);
    r.fermer();
    r.fermer();
    r.fermer();
}

void ecrireAccord(RedactionCii& r, const FactureCii& facture) {
    r.ouvrir(QStringLiteral("ram:ApplicableHeaderTradeAgreement"));
    ecrirePartie(r, QStringLiteral("ram:SellerTradeParty"), facture.vendeur);
    ecrirePartie(r, QStringLiteral("ram:BuyerTradeParty"), facture.acheteur);
    r.fermer();
    // The delivery block is written even when there is no delivery address, and is then empty.
    // ShipToTradeParty appears only when facture.livraison holds one.
    r.ouvrir(QStringLiteral("ram:ApplicableHeaderTradeDelivery"));
    if (facture.livraison)
        ecrirePartie(r, QStringLiteral("ram:ShipToTradeParty"), *facture.livraison);
    r.fermer();
}

// One breakdown per rate: its base is the sum of its lines' net amounts, its VAT the
// base times the rate, both as the invoice stored them.
void ecrireTaxes(RedactionCii& r, const FactureCii& facture) {
    // One ApplicableTradeTax is written per entry of facture.parTaux, in its order. An invoice
    // with no rates gets no breakdown.
    for (const TotauxTVA::Taux& taux : facture.parTaux) {
        r.ouvrir(QStringLiteral("ram:ApplicableTradeTax"));
        r.montant(QStringLiteral("ram:CalculatedAmount"), taux.tva);
        r.texte(QStringLiteral("ram:TypeCode"), QStringLiteral("VAT"));
        r.montant(QStringLiteral("ram:BasisAmount"), taux.ht);
        r.texte(QStringLiteral("ram:CategoryCode"), QStringLiteral("S"));
        // VAT on debits falls due when the invoice is issued.
        if (facture.tvaSurDebits)
            r.texte(QStringLiteral("ram:DueDateTypeCode"), QStringLiteral("5"));
        r.texte(QStringLiteral("ram:RateApplicablePercent"), texteTaux(taux.taux));
        r.fermer();
    }
}

void ecrireTotaux(RedactionCii& r, const FactureCii& facture) {
    r.ouvrir(QStringLiteral("ram:SpecifiedTradeSettlementHeaderMonetarySummation"));
    // Line total and tax basis are both the total excluding VAT, and grand total and amount due
    // are both the total including VAT, because no allowances, charges or prepayment are written.
    r.montant(QStringLiteral("ram:LineTotalAmount"), facture.totalHt());
    r.montant(QStringLiteral("ram:TaxBasisTotalAmount"), facture.totalHt());
    // Only the tax total is given the currency argument EUR.
    r.montant(QStringLiteral("ram:TaxTotalAmount"), facture.totalTva(), QStringLiteral("EUR"));
    r.montant(QStringLiteral("ram:GrandTotalAmount"), facture.totalTtc());
    r.montant(QStringLiteral("ram:DuePayableAmount"), facture.totalTtc());
    r.fermer();
}

void ecrireReglement(RedactionCii& r, const FactureCii& facture) {
    // Children are written in the order the settlement sequence requires: currency, payment means,
    // taxes, terms, totals, then the referenced invoice. Moving a block would break that order.
    r.ouvrir(QStringLiteral("ram:ApplicableHeaderTradeSettlement"));
    r.texte(QStringLiteral("ram:InvoiceCurrencyCode"), QStringLiteral("EUR"));
    // Without an IBAN, no payment means is written at all.
    if (!facture.iban.isEmpty()) {
        r.ouvrir(QStringLiteral("ram:SpecifiedTradeSettlementPaymentMeans"));
        r.texte(QStringLiteral("ram:TypeCode"), QStringLiteral("58")); // SEPA credit transfer
        r.ouvrir(QStringLiteral("ram:PayeePartyCreditorFinancialAccount"));
        r.texte(QStringLiteral("ram:IBANID"), facture.iban);
        r.fermer();
        r.fermer();
    }
    ecrireTaxes(r, facture);
    if (!facture.conditionsPaiement.isEmpty()) {
        r.ouvrir(QStringLiteral("ram:SpecifiedTradePaymentTerms"));
        r.texte(QStringLiteral("ram:Description"), facture.conditionsPaiement);
        r.fermer();
    }
    ecrireTotaux(r, facture);
    // The cancelled invoice's number, when there is one, is referenced last. It is left out when
    // factureAnnulee is empty.
    if (!facture.factureAnnulee.isEmpty()) {
        r.ouvrir(QStringLiteral("ram:InvoiceReferencedDocument"));
        r.texte(QStringLiteral("ram:IssuerAssignedID"), facture.factureAnnulee);
        r.fermer();
    }
    r.fermer();
}

} // namespace

QByteArray xmlCii(const FactureCii& facture) {
    QByteArray octets;
    QXmlStreamWriter xml(&octets);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    RedactionCii r(xml);
    // Namespaces are declared through RedactionCii before the root element is opened.
    r.declarerEspaces();
    r.ouvrir(QStringLiteral("rsm:CrossIndustryInvoice"));
    ecrireContexte(r, facture);
    ecrireDocument(r, facture);
    r.ouvrir(QStringLiteral("rsm:SupplyChainTradeTransaction"));
    // Lines are numbered from 1 in their list order; for example, the third line gets LineID 3.
    for (qsizetype i = 0; i < facture.lignes.size(); ++i)
        ecrireLigne(r, facture.lignes[i], static_cast<int>(i + 1));
    ecrireAccord(r, facture);
    ecrireReglement(r, facture);
    // These two fermer calls close the trade transaction and then the root CrossIndustryInvoice.
    r.fermer();
    r.fermer();
    xml.writeEndDocument();
    return octets;
}
