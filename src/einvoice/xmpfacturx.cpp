/*
 * Reads the identifying properties out of a PDF's existing XMP metadata, and writes new XMP
 * metadata that declare the file as PDF/A-3B and Factur-X. On the reading side,
 * lireIdentificationXmp walks the XML with a streaming reader and uses champ to map each
 * property's namespace and name to its IdentificationXmp field. On the writing side, xmpFacturX
 * declares every prefix on the root and then writes three rdf:Description blocks: the carried-over
 * identification, the PDF/A extension schema, and the Factur-X values that schema describes.
 * Passing the result of lireIdentificationXmp to xmpFacturX keeps the title, tools, dates and
 * identifiers across the replacement.
 */
#include "einvoice/xmpfacturx.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <map>

namespace {

const QString nsRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString nsFx = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");
const QString nsPdfaSchema = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
const QString nsPdfaProperty = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");

// The properties kept, by their namespace and name.
QString* champ(IdentificationXmp& id, QStringView espace, QStringView nom) {
    // The table is rebuilt on each call. A pair that is not listed, such as xmp:MetadataDate,
    // gives nullptr, so the reader ignores it. The pointers lead into id, so they are valid only
    // while id lives.
    const std::map<std::pair<QString, QString>, QString*> champs{
        {{QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("title")}, &id.titre},
        {{QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("creator")},
         &id.auteur},
        {{QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("CreatorTool")},
         &id.outil},
        {{QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("CreateDate")},
         &id.creation},
        {{QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("ModifyDate")},
         &id.modification},
        {{QStringLiteral("http://ns.adobe.com/pdf/1.3/"), QStringLiteral("Producer")},
         &id.producteur},
        {{QStringLiteral("http://ns.adobe.com/xap/1.0/mm/"), QStringLiteral("DocumentID")},
         &id.documentId},
    };
    const auto trouve = champs.find({espace.toString(), nom.toString()});
    return trouve == champs.end() ? nullptr : trouve->second;
}

void texte(QXmlStreamWriter& xmp, const QString& espace, const QString& nom,
           const QString& valeur) {
    // An empty value writes no element at all, so a property missing from the old metadata stays
    // missing.
    if (!valeur.isEmpty())
        xmp.writeTextElement(espace, nom, valeur);
}

// dc:title and dc:creator hold their text in a language alternative or a sequence.
void liste(QXmlStreamWriter& xmp, const QString& nom, const QString& conteneur,
           const QString& valeur) {
    if (valeur.isEmpty())
        return;
    xmp.writeStartElement(QStringLiteral("http://purl.org/dc/elements/1.1/"), nom);
    xmp.writeStartElement(nsRdf, conteneur);
    xmp.writeStartElement(nsRdf, QStringLiteral("li"));
    // Only the Alt container, used for the title, gets the x-default language on its item; the Seq
    // used for the author has none.
    if (conteneur == QStringLiteral("Alt"))
        xmp.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xmp.writeCharacters(valeur);
    xmp.writeEndElement();
    xmp.writeEndElement();
    xmp.writeEndElement();
}

void description(QXmlStreamWriter& xmp) {
    xmp.writeStartElement(nsRdf, QStringLiteral("Description"));
    // An empty rdf:about makes the description apply to the document that holds the packet. Every
    // description block written here uses it.
    xmp.writeAttribute(nsRdf, QStringLiteral("about"), QString());
}

void identification(QXmlStreamWriter& xmp, const IdentificationXmp& id) {
    description(xmp);
    // PDF/A-3 conformance level B is always declared, whatever id holds.
    xmp.writeTextElement(QStringLiteral("http://www.aiim.org/pdfa/ns/id/"), QStringLiteral("part"),
                         QStringLiteral("3"));
    xmp.writeTextElement(QStringLiteral("http://www.aiim.org/pdfa/ns/id/"),
                         QStringLiteral("conformance"), QStringLiteral("B"));
    liste(xmp, QStringLiteral("title"), QStringLiteral("Alt"), id.titre);
    liste(xmp, QStringLiteral("creator"), QStringLiteral("Seq"), id.auteur);
    const QString nsXmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    texte(xmp, nsXmp, QStringLiteral("CreatorTool"), id.outil);
    texte(xmp, nsXmp, QStringLiteral("CreateDate"), id.creation);
    texte(xmp, nsXmp, QStringLiteral("ModifyDate"), id.modification);
    // MetadataDate has no field of its own and reuses the modification date.
    texte(xmp, nsXmp, QStringLiteral("MetadataDate"), id.modification);
    texte(xmp, QStringLiteral("http://ns.adobe.com/pdf/1.3/"), QStringLiteral("Producer"),
          id.producteur);
    texte(xmp, QStringLiteral("http://ns.adobe.com/xap/1.0/mm/"), QStringLiteral("DocumentID"),
          id.documentId);
    xmp.writeEndElement();
}

// Describes one fx property for the extension schema. nom must match an element written by
// proprietesFx; otherwise that element stays undeclared.
void proprieteFx(QXmlStreamWriter& xmp, const QString& nom, const QString& sens) {
    xmp.writeStartElement(nsRdf, QStringLiteral("li"));
    xmp.writeAttribute(nsRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
    xmp.writeTextElement(nsPdfaProperty, QStringLiteral("name"), nom);
    xmp.writeTextElement(nsPdfaProperty, QStringLiteral("valueType"), QStringLiteral("Text"));
    xmp.writeTextElement(nsPdfaProperty, QStringLiteral("category"), QStringLiteral("external"));
    xmp.writeTextElement(nsPdfaProperty, QStringLiteral("description"), sens);
    xmp.writeEndElement();
}

// PDF/A allows only the properties of its own schemas and of schemas it is told of.
void schemaFx(QXmlStreamWriter& xmp) {
    description(xmp);
    xmp.writeStartElement(QStringLiteral("http://www.aiim.org/pdfa/ns/extension/"),
                          QStringLiteral("schemas"));
    xmp.writeStartElement(nsRdf, QStringLiteral("Bag"));
    xmp.writeStartElement(nsRdf, QStringLiteral("li"));
    xmp.writeAttribute(nsRdf, QStringLiteral("parseType"), QStringLiteral("Resource"));
    xmp.writeTextElement(nsPdfaSchema, QStringLiteral("schema"),
                         QStringLiteral("Factur-X PDFA Extension Schema"));
    xmp.writeTextElement(nsPdfaSchema, QStringLiteral("namespaceURI"), nsFx);
    xmp.writeTextElement(nsPdfaSchema, QStringLiteral("prefix"), QStringLiteral("fx"));
    xmp.writeStartElement(nsPdfaSchema, QStringLiteral("property"));
    xmp.writeStartElement(nsRdf, QStringLiteral("Seq"));
    proprieteFx(xmp, QStringLiteral("DocumentFileName"),
                QStringLiteral("The name of the embedded XML invoice"));
    proprieteFx(xmp, QStringLiteral("DocumentType"), QStringLiteral("INVOICE"));
    proprieteFx(xmp, QStringLiteral("Version"), QStringLiteral("The Factur-X version"));
    proprieteFx(xmp, QStringLiteral("ConformanceLevel"),
                QStringLiteral("The Factur-X profile of the embedded XML"));
    // Closes, innermost first, Seq, property, li, Bag and schemas; the next line closes the
    // Description. Opening or closing one level more or less here would shift every later element.
    for (int i = 0; i < 5; ++i)
        xmp.writeEndElement();
    xmp.writeEndElement();
}

void proprietesFx(QXmlStreamWriter& xmp) {
    description(xmp);
    // These values must agree with the rest of the file: DocumentFileName with the name the CII
    // XML is embedded under, and ConformanceLevel with the basic guideline written in the CII
    // context.
    xmp.writeTextElement(nsFx, QStringLiteral("DocumentType"), QStringLiteral("INVOICE"));
    xmp.writeTextElement(nsFx, QStringLiteral("DocumentFileName"), QStringLiteral("factur-x.xml"));
    xmp.writeTextElement(nsFx, QStringLiteral("Version"), QStringLiteral("1.0"));
    xmp.writeTextElement(nsFx, QStringLiteral("ConformanceLevel"), QStringLiteral("BASIC"));
    xmp.writeEndElement();
}

} // namespace

// A property is read whether it stands as an element or as an attribute of its
// description; a list keeps its first item.
IdentificationXmp lireIdentificationXmp(const QByteArray& xmp) {
    IdentificationXmp id;
    QXmlStreamReader lecteur(xmp);
    QString* courant = nullptr;
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        if (lecteur.isStartElement()) {
            // Attributes are checked first, so a property written as an attribute of
            // rdf:Description is read directly. Its value overwrites whatever was read before.
            for (const QXmlStreamAttribute& attribut : lecteur.attributes())
                if (QString* cible = champ(id, attribut.namespaceUri(), attribut.name()))
                    *cible = attribut.value().toString();
            // Opening a kept property's element makes its field the target of the text that
            // follows, including text nested inside rdf:Alt, rdf:Seq or rdf:li.
            if (QString* cible = champ(id, lecteur.namespaceUri(), lecteur.name()))
                courant = cible;
        } else if (lecteur.isCharacters() && courant && courant->isEmpty() &&
                   !lecteur.isWhitespace()) {
            *courant = lecteur.text().toString();
        } else if (lecteur.isEndElement() && champ(id, lecteur.namespaceUri(), lecteur.name())) {
            // Capture ends only when the property's own element closes. Closing an rdf:li inside
            // it does not end capture, which is why the empty check above keeps later items out.
            courant = nullptr;
        }
    }
    return id;
}

QByteArray xmpFacturX(const IdentificationXmp& id) {
    QByteArray octets;
    QXmlStreamWriter xmp(&octets);
    xmp.setAutoFormatting(true);
    // The x prefix is declared before xmpmeta opens, so it applies to that element. The
    // declarations that follow, made once xmpmeta is open, land on it too, and all nested elements
    // use these prefixes.
    xmp.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xmp.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    xmp.writeNamespace(nsRdf, QStringLiteral("rdf"));
    xmp.writeNamespace(QStringLiteral("http://www.aiim.org/pdfa/ns/id/"), QStringLiteral("pdfaid"));
    xmp.writeNamespace(QStringLiteral("http://purl.org/dc/elements/1.1/"), QStringLiteral("dc"));
    xmp.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/"), QStringLiteral("xmp"));
    xmp.writeNamespace(QStringLiteral("http://ns.adobe.com/pdf/1.3/"), QStringLiteral("pdf"));
    xmp.writeNamespace(QStringLiteral("http://ns.adobe.com/xap/1.0/mm/"), QStringLiteral("xmpMM"));
    xmp.writeNamespace(QStringLiteral("http://www.aiim.org/pdfa/ns/extension/"),
                       QStringLiteral("pdfaExtension"));
    xmp.writeNamespace(nsPdfaSchema, QStringLiteral("pdfaSchema"));
    xmp.writeNamespace(nsPdfaProperty, QStringLiteral("pdfaProperty"));
    xmp.writeNamespace(nsFx, QStringLiteral("fx"));
    xmp.writeStartElement(nsRdf, QStringLiteral("RDF"));
    // The three descriptions sit side by side under rdf:RDF.
    identification(xmp, id);
    schemaFx(xmp);
    proprietesFx(xmp);
    xmp.writeEndElement();
    xmp.writeEndElement();
    // No XML declaration is written. Instead, the writer's bytes are wrapped in the xpacket
    // processing instructions that open and close an XMP packet.
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n" + octets +
           "\n<?xpacket end=\"w\"?>";
}
