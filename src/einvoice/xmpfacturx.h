#pragma once

#include <QByteArray>
#include <QString>

// What the XMP metadata of the page's PDF says about the document, kept when the
// metadata are replaced: its title, the program that made it, the PDF library, and its
// dates and identifiers.
struct IdentificationXmp {
    QString titre;
    QString auteur;
    QString outil;
    QString producteur;
    QString creation;
    QString modification;
    QString documentId;
};

IdentificationXmp lireIdentificationXmp(const QByteArray& xmp);

// The XMP metadata of a Factur-X file: PDF/A-3 conformance level B, the document's
// identification, the Factur-X properties (an invoice, its file factur-x.xml, version
// 1.0, profile BASIC) and the PDF/A extension schema that describes them.
QByteArray xmpFacturX(const IdentificationXmp& identification);
