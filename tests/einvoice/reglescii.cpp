/*
 * Reads a Cross Industry Invoice back into plain maps and checks it against a list of named
 * business rules. lireXmlCii walks the XML once, keeping a stack of local element names. It files
 * each text and attribute under its path from below the root, and also under its path from the
 * current line item. centimesXml turns amounts into integer cents, so sums compare exactly. Each
 * entry of reglesCii pairs a rule id with a predicate over XmlLu, built from helpers that add line
 * totals, read header totals and check every line or every rate's breakdown.
 */
#include "reglescii.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <limits>

namespace {

// Paths leave out the root element, matching the keys that lireXmlCii produces.
const QString reglement = QStringLiteral("SupplyChainTradeTransaction/"
                                         "ApplicableHeaderTradeSettlement/");
const QString totaux =
    reglement + QStringLiteral("SpecifiedTradeSettlementHeaderMonetarySummation/");
const QString accord = QStringLiteral("SupplyChainTradeTransaction/"
                                      "ApplicableHeaderTradeAgreement/");
const QString cheminLigne = QStringLiteral("SupplyChainTradeTransaction/"
                                           "IncludedSupplyChainTradeLineItem");
const QString montantLigne = QStringLiteral(
    "SpecifiedLineTradeSettlement/SpecifiedTradeSettlementLineMonetarySummation/LineTotalAmount");
const QString tauxLigne =
    QStringLiteral("SpecifiedLineTradeSettlement/ApplicableTradeTax/RateApplicablePercent");

void noter(QMap<QString, QStringList>& valeurs, const QString& chemin, const QString& texte) {
    valeurs[chemin].append(texte);
}

// An empty taux adds up every line. Otherwise the rate is compared as text, so "5.5" and "5.50"
// count as different rates. A line without a total adds the sentinel value of centimesXml, which
// wrecks the sum.
qint64 sommeLignes(const XmlLu& xml, const QString& taux = QString()) {
    qint64 somme = 0;
    for (const auto& ligne : xml.lignes)
        if (taux.isEmpty() || ligne.value(tauxLigne).value(0) == taux)
            somme += centimesXml(ligne.value(montantLigne).value(0));
    return somme;
}

// Only the first value under the header summation path is used.
qint64 total(const XmlLu& xml, const char* nom) {
    return centimesXml(xml.un(totaux + QString::fromLatin1(nom)));
}

bool chaqueLigne(const XmlLu& xml,
                 const std::function<bool(const QMap<QString, QStringList>&)>& f) {
    for (const auto& ligne : xml.lignes)
        if (!f(ligne))
            return false;
    // An invoice with no lines fails every per-line rule, not only the one that requires lines.
    return !xml.lignes.isEmpty();
}

bool presente(const QMap<QString, QStringList>& ligne, const char* chemin) {
    // A value made only of blanks counts as absent.
    return !ligne.value(QString::fromLatin1(chemin)).value(0).trimmed().isEmpty();
}

// Each rate's breakdown: its base is the sum of its lines, its VAT the base times the rate.
bool ventilation(const XmlLu& xml, bool vatDuBase) {
    const QStringList taux =
        xml.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/RateApplicablePercent"));
    const QStringList bases =
        xml.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/BasisAmount"));
    const QStringList tva =
        xml.valeurs.value(reglement + QStringLiteral("ApplicableTradeTax/CalculatedAmount"));
    // Rates, bases and VAT amounts are paired by index in document order, so the three lists must
    // be the same length.
    if (taux.isEmpty() || taux.size() != bases.size() || taux.size() != tva.size())
        return false;
    for (qsizetype i = 0; i < taux.size(); ++i) {
        const qint64 base = centimesXml(bases[i]);
        if (!vatDuBase && base != sommeLignes(xml, taux[i]))
            return false;
        // Worked example: a base of 3885 cents at rate "5.5" gives 3885 × 5.5 / 100 = 213.675.
        // This rounds to 214, so the XML must say "2.14".
        const double attendu = std::round(base * taux[i].toDouble() / 100);
        if (vatDuBase && centimesXml(tva[i]) != static_cast<qint64>(attendu))
            return false;
    }
    return true;
}

bool deuxDecimales(const XmlLu& xml) {
    static const QRegularExpression montant(QStringLiteral(R"(^-?\d+\.\d\d$)"));
    // Every value under a path ending in "Amount" must match the pattern: "38.85" and "-2.14"
    // pass, while "38.9" and "38" fail. Attribute paths end in "@currencyID" and so are not
    // checked.
    for (auto it = xml.valeurs.begin(); it != xml.valeurs.end(); ++it)
        if (it.key().endsWith(QStringLiteral("Amount")))
            for (const QString& valeur : it.value())
                if (!montant.match(valeur).hasMatch())
                    return false;
    return true;
}

} // namespace

XmlLu lireXmlCii(const QByteArray& xml) {
    XmlLu lu;
    QXmlStreamReader lecteur(xml);
    QStringList pile;
    QMap<QString, QStringList>* ligne = nullptr;
    qsizetype profondeurLigne = 0;
    // A value under its path from the root, and from its line item when it stands in one.
    const auto garder = [&](const QString& suffixe, const QString& valeur) {
        // pile.mid(1) drops the root. For line values, mid(profondeurLigne) keeps only the
        // elements below the line item. For example,
        // ".../IncludedSupplyChainTradeLineItem/SpecifiedTradeProduct/Name" is filed in the line
        // as "SpecifiedTradeProduct/Name".
        noter(lu.valeurs, pile.mid(1).join(QLatin1Char('/')) + suffixe, valeur);
        if (ligne)
            noter(*ligne, pile.mid(profondeurLigne).join(QLatin1Char('/')) + suffixe, valeur);
    };
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        if (lecteur.isStartElement()) {
            // name() is the local name, so namespace prefixes never appear in paths.
            pile.append(lecteur.name().toString());
            if (pile.mid(1).join(QLatin1Char('/')) == cheminLigne) {
                lu.lignes.append(QMap<QString, QStringList>());
                // The pointer into lu.lignes is taken after the append. A new line item only
                // starts once the previous one has ended and ligne has been reset.
                ligne = &lu.lignes.last();
                // The line item's own depth, so its attributes get an empty path plus "@name".
                profondeurLigne = pile.size();
            }
            for (const QXmlStreamAttribute& attribut : lecteur.attributes())
                garder(QLatin1Char('@') + attribut.name().toString(), attribut.value().toString());
        } else if (lecteur.isCharacters() && !lecteur.isWhitespace()) {
            garder(QString(), lecteur.text().toString());
        } else if (lecteur.isEndElement()) {
            // This is tested before the pop, while the stack still holds the line item element.
            if (ligne && pile.size() == profondeurLigne)
                ligne = nullptr;
            pile.removeLast();
        }
    }
    if (lecteur.hasError())
        lu.erreur = lecteur.errorString();
    return lu;
}

qint64 centimesXml(const QString& montant) {
    // Only an optional minus, digits, a dot and exactly two digits are accepted.
    static const QRegularExpression forme(QStringLiteral(R"(^(-?)(\d+)\.(\d\d)$)"));
    const QRegularExpressionMatch m = forme.match(montant);
    if (!m.hasMatch())
        return std::numeric_limits<qint64>::min();
    // Example: "-38.85" captures "-", "38" and "85", giving 3885 and then -3885.
    const qint64 absolu = m.captured(2).toLongLong() * 100 + m.captured(3).toLongLong();
    return m.captured(1).isEmpty() ? absolu : -absolu;
}

const QList<RegleCii>& reglesCii() {
    // The list is built once, on the first call, and the same instance is returned each time.
    static const QList<RegleCii> regles{
        {"BR-01",
         [](const XmlLu& x) {
             return x.un(QStringLiteral("ExchangedDocumentContext/"
                                        "GuidelineSpecifiedDocumentContextParameter/ID")) ==
                    QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:factur-x.eu:1p0:basic");
         }},
        {"BR-02",
         [](const XmlLu& x) { return !x.un(QStringLiteral("ExchangedDocument/ID")).isEmpty(); }},
        {"BR-03",
         [](const XmlLu& x) {
             // The date text must be exactly 8 characters, with format attribute "102".
             return x.un(QStringLiteral("ExchangedDocument/IssueDateTime/DateTimeString")).size() ==
                        8 &&
                    x.un(QStringLiteral("ExchangedDocument/IssueDateTime/DateTimeString@format")) ==
                        QStringLiteral("102");
         }},
        {"BR-04",
         [](const XmlLu& x) {
             const QString t = x.un(QStringLiteral("ExchangedDocument/TypeCode"));
             // Only these two document type codes are accepted.
             return t == QStringLiteral("380") || t == QStringLiteral("381");
         }},
        {"BR-05",
         [](const XmlLu& x) {
             return x.un(reglement + QStringLiteral("InvoiceCurrencyCode")) ==
                    QStringLiteral("EUR");
         }},
        {"BR-06",
         [](const XmlLu& x) {
             return !x.un(accord + QStringLiteral("SellerTradeParty/Name")).isEmpty();
         }},
        {"BR-07",
         [](const XmlLu& x) {
             return !x.un(accord + QStringLiteral("BuyerTradeParty/Name")).isEmpty();
         }},
        {"BR-09",
         [](const XmlLu& x) {
             // The country code must be exactly two characters; its value is not checked further.
             return x.un(accord + QStringLiteral("SellerTradeParty/PostalTradeAddress/CountryID"))
                        .size() == 2;
         }},
        {"BR-11",
         [](const XmlLu& x) {
             return x.un(accord + QStringLiteral("BuyerTradeParty/PostalTradeAddress/CountryID"))
                        .size() == 2;
         }},
        {"BR-16", [](const XmlLu& x) { return !x.lignes.isEmpty(); }},
        {"BR-21..26",
         [](const XmlLu& x) {
             return chaqueLigne(x, [](const auto& l) {
                 return presente(l, "AssociatedDocumentLineDocument/LineID") &&
                        presente(l, "SpecifiedLineTradeDelivery/BilledQuantity") &&
                        presente(l, "SpecifiedLineTradeDelivery/BilledQuantity@unitCode") &&
                        presente(l, "SpecifiedTradeProduct/Name") &&
                        presente(
                            l,
                            "SpecifiedLineTradeAgreement/NetPriceProductTradePrice/ChargeAmount") &&
                        presente(l,
                                 "SpecifiedLineTradeSettlement/"
                                 "SpecifiedTradeSettlementLineMonetarySummation/LineTotalAmount");
             });
         }},
        {"BR-27",
         [](const XmlLu& x) {
             return chaqueLigne(x, [](const auto& l) {
                 // A missing price gives the sentinel minimum, so the rule fails.
                 return centimesXml(
                            l.value(QStringLiteral("SpecifiedLineTradeAgreement/"
                                                   "NetPriceProductTradePrice/ChargeAmount"))
                                .value(0)) >= 0;
             });
         }},
        {"BR-S-05",
         [](const XmlLu& x) {
             return chaqueLigne(x, [](const auto& l) {
                 return l.value(QStringLiteral(
                                    "SpecifiedLineTradeSettlement/ApplicableTradeTax/CategoryCode"))
                                .value(0) == QStringLiteral("S") &&
                        l.value(tauxLigne).value(0).toDouble() > 0;
             });
         }},
        {"BR-S-02",
         [](const XmlLu& x) {
             return x.un(accord +
                         QStringLiteral("SellerTradeParty/SpecifiedTaxRegistration/ID@schemeID")) ==
                    QStringLiteral("VA");
         }},
        {"BR-CO-09",
         [](const XmlLu& x) {
             return x.un(accord + QStringLiteral("SellerTradeParty/SpecifiedTaxRegistration/ID"))
                 .startsWith(QStringLiteral("FR"));
         }},
        {"BR-CO-10", [](const XmlLu& x) { return sommeLignes(x) == total(x, "LineTotalAmount"); }},
        {"BR-CO-13",
         [](const XmlLu& x) {
             return total(x, "TaxBasisTotalAmount") == total(x, "LineTotalAmount");
         }},
        {"BR-CO-14",
         [](const XmlLu& x) {
             qint64 s = 0;
             // Every rate's VAT amount in the header is added up, and the sum must equal the tax
             // total, whose currency must be EUR.
             for (const QString& t : x.valeurs.value(
                      reglement + QStringLiteral("ApplicableTradeTax/CalculatedAmount")))
                 s += centimesXml(t);
             return s == total(x, "TaxTotalAmount") &&
                    x.un(totaux + QStringLiteral("TaxTotalAmount@currencyID")) ==
                        QStringLiteral("EUR");
         }},
        {"BR-CO-15",
         [](const XmlLu& x) {
             // Worked with the fixture sale: 38.85 + 2.14 must equal the grand total of 40.99.
             return total(x, "GrandTotalAmount") ==
                    total(x, "TaxBasisTotalAmount") + total(x, "TaxTotalAmount");
         }},
        {"BR-CO-16",
         [](const XmlLu& x) {
             return total(x, "DuePayableAmount") == total(x, "GrandTotalAmount");
         }},
        {"BR-CO-25",
         [](const XmlLu& x) {
             // Payment terms are only required when something is due. A credit note with a
             // negative amount due passes without them.
             return total(x, "DuePayableAmount") <= 0 ||
                    !x.un(reglement + QStringLiteral("SpecifiedTradePaymentTerms/Description"))
                         .isEmpty();
         }},
        {"BR-S-08", [](const XmlLu& x) { return ventilation(x, false); }},
        {"BR-S-09", [](const XmlLu& x) { return ventilation(x, true); }},
        {"BR-DEC", deuxDecimales},
    };
    return regles;
}
