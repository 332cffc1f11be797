/*
 * Builds invoices and credit notes in a test shop, turns each one into CII XML with xmlCii, reads
 * the bytes back with lireXmlCii and checks the result by path. SetUp gives client 7 two sale
 * lines at 5.5 % on one ticket, so each test invoices that ticket and may add lines of its own
 * first. The xml helper runs the read, write and parse chain. verifier checks every rule of
 * reglesCii, then compares the summary totals with the FACTURES row, so each test asserts only the
 * fields it is about.
 */
#include "core/parametreini.h"
#include "einvoice/lecturefacturecii.h"
#include "einvoice/xmlcii.h"
#include "facturesessai.h"
#include "reglescii.h"
#include "sqlessai.h"

#include <gtest/gtest.h>

namespace {

// Every sale and every invoice uses this one ticket moment, so facturer(7, ticket) bills all lines
// added so far; the issue date in the XML is derived from its day.
const QString ticket = QStringLiteral("2026-03-02 10:15:00");
// Keys in XmlLu are element paths joined by '/', with an attribute appended after '@', as the
// lookups below show.
const QString reglement = QStringLiteral("SupplyChainTradeTransaction/"
                                         "ApplicableHeaderTradeSettlement/");
const QString totaux =
    reglement + QStringLiteral("SpecifiedTradeSettlementHeaderMonetarySummation/");
const QString acheteur = QStringLiteral("SupplyChainTradeTransaction/"
                                        "ApplicableHeaderTradeAgreement/BuyerTradeParty/");

// Source literals hold UTF-8 bytes; fromUtf8 keeps the accents and the euro sign intact.
QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class XmlFacture : public testing::Test {
protected:
    void SetUp() override {
        base.boutique();
        base.client(7, s("Traiteur du Marché"), s("12 rue des Halles\r\n75001 Paris"));
        // Each label is the product name, a CRLF, then the quantity line; the XML line takes its
        // name from the first part and its quantity, unit and net price from the second.
        base.vendre(7, ticket, s("Entrecôte FR123\r\n1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht"),
                    38.85, 5.5);
        // 3 x 1,3335: 4,0005 rounds to 4,00 on its line, and the base counts it so.
        base.vendre(7, ticket, s("Saucisse\r\n3 piece  x 1,3335 €ht (€ht/ piece ) = 4 € ht"),
                    4.0005, 5.5);
    }

    // Goes from the stored invoice to parsed XML in three steps: lireFactureCii, xmlCii,
    // lireXmlCii. A failed read records a non-fatal failure with its reason and returns an empty
    // XmlLu, so the calling test keeps running but its checks fail.
    XmlLu xml(const QString& numero) {
        const FactureCiiLue lue = lireFactureCii(base.contexte(), numero);
        EXPECT_TRUE(lue.facture) << lue.raison.toStdString();
        if (!lue.facture)
            return {};
        const XmlLu lu = lireXmlCii(xmlCii(*lue.facture));
        EXPECT_TRUE(lu.erreur.isEmpty()) << lu.erreur.toStdString();
        return lu;
    }

    // Every rule of the table holds, and the totals are the invoice's stored ones.
    void verifier(const XmlLu& lu, const QString& numero) {
        for (const RegleCii& regle : reglesCii())
            EXPECT_TRUE(regle.tenue(lu)) << regle.id;
        const QSqlDatabase& db = base.contexte().BaseDonnees;
        // The base stores invoice totals negative and credit-note totals positive, while the XML
        // states both as positive amounts; the sign is flipped for any TypeCode other than 381.
        const double signe =
            lu.un(QStringLiteral("ExchangedDocument/TypeCode")) == QStringLiteral("381") ? 1 : -1;
        // Reads one column of the invoice's FACTURES row as signed cents; qRound64 after the
        // multiplication absorbs binary fractions, so 42.85 stored as a double still gives 4285.
        const auto stocke = [&](const char* colonne) {
            return qRound64(signe * 100 *
                            valeurSql(db,
                                      QStringLiteral("SELECT %1 FROM FACTURES WHERE FACTURE = ?")
                                          .arg(QString::fromLatin1(colonne)),
                                      {numero})
                                .toDouble());
        };
        EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("TaxBasisTotalAmount"))),
                  stocke("TotalHT"));
        EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("TaxTotalAmount"))), stocke("tva"));
        EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("GrandTotalAmount"))),
                  stocke("TotalTTC"));
        // There is one BasisAmount per rate breakdown, so their count must match the FACTURES_TVA
        // rows stored for this invoice.
        const QStringList bases =
            lu.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/BasisAmount"));
        EXPECT_EQ(bases.size(),
                  valeurSql(db,
                            QStringLiteral("SELECT COUNT(*) FROM FACTURES_TVA WHERE facture = ?"),
                            {numero})
                      .toInt());
    }

    FacturesEssai base;
};

} // namespace

TEST_F(XmlFacture, OneRateInvoiceKeepsTheRulesAndItsLines) {
    const QString numero = base.facturer(7, ticket);
    const XmlLu lu = xml(numero);
    verifier(lu, numero);
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocument/TypeCode")), QStringLiteral("380"));
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocument/ID")), numero);
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocument/IssueDateTime/DateTimeString")),
              QStringLiteral("20260302"));
    // The two SetUp lines, kept in sale order.
    ASSERT_EQ(lu.lignes.size(), 2);
    const auto& viande = lu.lignes[0];
    EXPECT_EQ(viande.value(QStringLiteral("SpecifiedTradeProduct/Name")).value(0),
              s("Entrecôte FR123"));
    // The label's "1,5" becomes a decimal with a dot and four places.
    EXPECT_EQ(viande.value(QStringLiteral("SpecifiedLineTradeDelivery/BilledQuantity")).value(0),
              QStringLiteral("1.5000"));
    EXPECT_EQ(
        viande.value(QStringLiteral("SpecifiedLineTradeDelivery/BilledQuantity@unitCode")).value(0),
        QStringLiteral("KGM"));
    EXPECT_EQ(viande
                  .value(QStringLiteral(
                      "SpecifiedLineTradeAgreement/NetPriceProductTradePrice/ChargeAmount"))
                  .value(0),
              QStringLiteral("25.90"));
    // The piece line gets a unit code of its own, distinct from the kilogram line's.
    EXPECT_EQ(lu.lignes[1]
                  .value(QStringLiteral("SpecifiedLineTradeDelivery/BilledQuantity@unitCode"))
                  .value(0),
              QStringLiteral("H87"));
    // 38,85 + 4,00 = 42,85: the sausage line counts 4,00 rather than 4,0005, as the base does.
    EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("LineTotalAmount"))), 4285);
    // 5.5 % of 42,85 is 2,35675, which rounds to 2,36.
    EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("TaxTotalAmount"))), 236);
    EXPECT_EQ(lu.un(QStringLiteral("SupplyChainTradeTransaction/ApplicableHeaderTradeAgreement/"
                                   "SellerTradeParty/SpecifiedLegalOrganization/ID")),
              QStringLiteral("732829320"));
    // With goods only the process ID is B1; the service test expects M1 once a service line sits
    // beside goods.
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocumentContext/"
                                   "BusinessProcessSpecifiedDocumentContextParameter/ID")),
              QStringLiteral("B1"));
    EXPECT_EQ(lu.un(acheteur + QStringLiteral("PostalTradeAddress/PostcodeCode")),
              QStringLiteral("75001"));
}

// A line at 20 % beside lines at 5.5 %: one breakdown per rate, each the sum of its lines.
TEST_F(XmlFacture, TwoRateInvoiceHasABreakdownPerRate) {
    // 2 x 10,005 = 20,01, on a rate of its own at 20 %.
    base.vendre(7, ticket, s("Vin\r\n2 bouteille  x 10,005 €ht (€ht/ bouteille ) = 20,01 € ht"),
                20.01, 20);
    const QString numero = base.facturer(7, ticket);
    const XmlLu lu = xml(numero);
    verifier(lu, numero);
    EXPECT_EQ(
        lu.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/RateApplicablePercent")),
        (QStringList{QStringLiteral("5.50"), QStringLiteral("20.00")}));
    EXPECT_EQ(lu.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/BasisAmount")),
              (QStringList{QStringLiteral("42.85"), QStringLiteral("20.01")}));
    // Each breakdown is taxed on its own basis: 5.5 % of 42,85 rounds to 2,36, and 20 % of 20,01
    // is 4,002, which rounds to 4,00.
    EXPECT_EQ(lu.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/CalculatedAmount")),
              (QStringList{QStringLiteral("2.36"), QStringLiteral("4.00")}));
    // The bottle line, third in sale order.
    EXPECT_EQ(lu.lignes[2]
                  .value(QStringLiteral("SpecifiedLineTradeDelivery/BilledQuantity@unitCode"))
                  .value(0),
              QStringLiteral("C62"));
}

// The credit note states positive amounts and names the invoice it cancels.
TEST_F(XmlFacture, CreditNoteReferencesTheInvoiceItCancels) {
    const QString facture = base.facturer(7, ticket);
    // Cancelling gives the credit note a number of its own.
    const QString avoir = base.annuler(7, facture);
    ASSERT_NE(avoir, facture);
    const XmlLu lu = xml(avoir);
    verifier(lu, avoir);
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocument/TypeCode")), QStringLiteral("381"));
    // The credit note points back to the cancelled invoice by that invoice's number, in the
    // settlement section.
    EXPECT_EQ(lu.un(reglement + QStringLiteral("InvoiceReferencedDocument/IssuerAssignedID")),
              facture);
    // 42,85 + 2,36 = 45,21, stated positive as on the invoice.
    EXPECT_EQ(centimesXml(lu.un(totaux + QStringLiteral("GrandTotalAmount"))), 4521);
}

// The client's SIREN, VAT number and a delivery address of its own; a quote, an
// ampersand and accents in the name come back as they were.
TEST_F(XmlFacture, BuyerFieldsAndAnEscapedName) {
    const QString nom = s("Café \"Chez Zoé\" & fils <Lyon>");
    // With no WHERE clause, every client row takes the name, client 7 among them.
    executerSql(base.contexte().BaseDonnees, QStringLiteral("UPDATE CLIENTS SET nom = ?"), {nom});
    // The SIREN is given with spaces and comes back in the XML without them.
    base.facturation(7, QStringLiteral("552 100 554"), QStringLiteral("FR23552100554"),
                     s("Cuisine centrale\r\n8 quai Saint-Vincent\r\n69001 Lyon"));
    const QString numero = base.facturer(7, ticket);
    const FactureCiiLue lue = lireFactureCii(base.contexte(), numero);
    ASSERT_TRUE(lue.facture);
    const QByteArray octets = xmlCii(*lue.facture);
    // Checks the written bytes rather than the parse, so the escaping itself is tested; the parse
    // below must then undo it.
    EXPECT_TRUE(octets.contains("Caf\xC3\xA9 &quot;Chez Zo\xC3\xA9&quot; &amp; fils &lt;Lyon&gt;"));
    const XmlLu lu = lireXmlCii(octets);
    ASSERT_TRUE(lu.erreur.isEmpty());
    // Parsing restores the exact name.
    EXPECT_EQ(lu.un(acheteur + QStringLiteral("Name")), nom);
    EXPECT_EQ(lu.un(acheteur + QStringLiteral("SpecifiedLegalOrganization/ID")),
              QStringLiteral("552100554"));
    EXPECT_EQ(lu.un(acheteur + QStringLiteral("SpecifiedLegalOrganization/ID@schemeID")),
              QStringLiteral("0002"));
    EXPECT_EQ(lu.un(acheteur + QStringLiteral("SpecifiedTaxRegistration/ID")),
              QStringLiteral("FR23552100554"));
    // The delivery text given to facturation, not the client's own address, fills the ship-to
    // party.
    const QString livraison =
        QStringLiteral("SupplyChainTradeTransaction/ApplicableHeaderTradeDelivery/"
                       "ShipToTradeParty/PostalTradeAddress/");
    // The middle line of the three-line delivery text becomes LineTwo, and the city is the last
    // line without its postcode.
    EXPECT_EQ(lu.un(livraison + QStringLiteral("LineTwo")), s("8 quai Saint-Vincent"));
    EXPECT_EQ(lu.un(livraison + QStringLiteral("CityName")), QStringLiteral("Lyon"));
}

// Lines of a family the shop sells as a service make the invoice "services", or "both"
// beside goods.
TEST_F(XmlFacture, ServiceFamiliesGiveTheOperationCategory) {
    // Registers the product under the Traiteur family, one of the families that the next setting
    // lists as services, separated by "; ".
    executerSql(base.contexte().BaseDonnees,
                QStringLiteral("INSERT INTO CONSOMMATIONS (code, famille, libelle) VALUES "
                               "(1, 'Traiteur', 'Service buffet')"));
    base.contexte().parametre(QStringLiteral("boutique"), QStringLiteral("familles de services"),
                              QStringLiteral("Traiteur; Livraison"), Ecrire);
    // VAT on debits is switched on, and the due-date type code of each breakdown reflects it.
    base.contexte().parametre(QStringLiteral("boutique"), QStringLiteral("tva sur les debits"),
                              QStringLiteral("oui"), Ecrire);
    // A 20 % service line beside the two 5.5 % goods lines of SetUp, so the invoice mixes goods
    // and services.
    base.vendre(7, ticket, s("Service buffet \r\n1 h  x 30 €ht (€ht/ h ) = 30 € ht"), 30, 20);
    const XmlLu lu = xml(base.facturer(7, ticket));
    EXPECT_EQ(lu.un(QStringLiteral("ExchangedDocumentContext/"
                                   "BusinessProcessSpecifiedDocumentContextParameter/ID")),
              QStringLiteral("M1"));
    // There is one due-date code per breakdown, and this invoice has two rates.
    EXPECT_EQ(lu.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/DueDateTypeCode")),
              (QStringList{QStringLiteral("5"), QStringLiteral("5")}));
}
