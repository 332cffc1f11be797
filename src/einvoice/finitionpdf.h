#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The name of the invoice's XML inside a Factur-X PDF.
inline const QString nomXmlFacturX = QStringLiteral("factur-x.xml");

// Turns the PDF/A file `source` that Qt drew into a Factur-X file at `destination`: the
// XML embedded as factur-x.xml (in the catalogue's embedded files and its /AF array, a
// data file of type text/xml dated `moment`), the XMP metadata replaced by PDF/A-3b
// metadata with the Factur-X properties (the document's identification kept), PDF 1.7,
// no encryption. The pages are copied untouched. The new file replaces `destination`
// only once complete. Returns the reason in French when it cannot be done, else empty.
QString finirFacturX(const QString& source, const QString& destination, const QByteArray& xml,
                     const QDateTime& moment);
