/*
 * Wraps a QXmlStreamWriter so callers name elements by prefix: debut splits the name at the colon
 * and maps the prefix to its namespace URI. Each value method opens an element, adds its attribute
 * and text, and closes it. For nested elements, every ouvrir needs a matching fermer.
 */
#include "einvoice/redactioncii.h"

#include <QXmlStreamWriter>

namespace {

QString espaceDeNoms(QStringView prefixe) {
    const QString base = QStringLiteral("urn:un:unece:uncefact:data:standard:");
    if (prefixe == u"rsm")
        return base + QStringLiteral("CrossIndustryInvoice:100");
    if (prefixe == u"udt")
        return base + QStringLiteral("UnqualifiedDataType:100");
    if (prefixe == u"qdt")
        return base + QStringLiteral("QualifiedDataType:100");
    // Any other prefix, "ram" included, falls back to the reusable aggregate namespace.
    return base + QStringLiteral("ReusableAggregateBusinessInformationEntity:100");
}

QString centiemes(qint64 centiemes) {
    const qint64 absolu = centiemes < 0 ? -centiemes : centiemes;
    // Integer arithmetic only: -105 gives "-1.05" and 5 gives "0.05".
    return (centiemes < 0 ? QStringLiteral("-") : QString()) + QString::number(absolu / 100) +
           QLatin1Char('.') + QStringLiteral("%1").arg(absolu % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

void RedactionCii::debut(const QString& nom) {
    // The local name is everything after the first colon; the part before it picks the namespace.
    const qsizetype deuxPoints = nom.indexOf(QLatin1Char(':'));
    m_xml.writeStartElement(espaceDeNoms(QStringView(nom).left(deuxPoints)),
                            nom.mid(deuxPoints + 1));
}

void RedactionCii::declarerEspaces() {
    for (const QString& prefixe : {QStringLiteral("rsm"), QStringLiteral("qdt"),
                                   QStringLiteral("ram"), QStringLiteral("udt")})
        m_xml.writeNamespace(espaceDeNoms(prefixe), prefixe);
}

void RedactionCii::ouvrir(const QString& nom) {
    debut(nom);
}

void RedactionCii::fermer() {
    m_xml.writeEndElement();
}

void RedactionCii::texte(const QString& nom, const QString& valeur) {
    debut(nom);
    m_xml.writeCharacters(valeur);
    fermer();
}

void RedactionCii::identifiant(const QString& nom, const QString& valeur, const QString& schema) {
    debut(nom);
    m_xml.writeAttribute(QStringLiteral("schemeID"), schema);
    m_xml.writeCharacters(valeur);
    fermer();
}

void RedactionCii::montant(const QString& nom, Montant valeur, const QString& devise) {
    debut(nom);
    // The currency attribute appears only when a currency is given.
    if (!devise.isEmpty())
        m_xml.writeAttribute(QStringLiteral("currencyID"), devise);
    m_xml.writeCharacters(texteMontant(valeur));
    fermer();
}

void RedactionCii::quantite(const QString& nom, double valeur, const QString& unite) {
    debut(nom);
    m_xml.writeAttribute(QStringLiteral("unitCode"), unite);
    // Quantities always carry four decimals: 1.5 gives "1.5000".
    m_xml.writeCharacters(QString::number(valeur, 'f', 4));
    fermer();
}

void RedactionCii::date(const QString& nom, const QDate& valeur) {
    debut(nom);
    m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
    m_xml.writeCharacters(valeur.toString(QStringLiteral("yyyyMMdd")));
    fermer();
}

QString texteMontant(Montant valeur) {
    return centiemes(valeur.centimes());
}

QString texteTaux(TauxTVA taux) {
    // A rate whose centiemes() is 550 gives "5.50".
    return centiemes(taux.centiemes());
}
