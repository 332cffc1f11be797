/*
 * Turns a Qt-drawn PDF into a Factur-X file with qpdf. finirFacturX opens the source, replaces its
 * XMP metadata, embeds the XML and writes the document to a ".partiel" file beside the
 * destination; only then is that file swapped in. remplacerXmp reads the old metadata before
 * replacing the /Metadata key, since the new XMP carries over its identification. A std::exception
 * from qpdf removes the partial file and becomes a French message; an empty result means success.
 */
#include "einvoice/finitionpdf.h"

#include "core/fichiersdurables.h"
#include "einvoice/xmpfacturx.h"

#include <QFile>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>

namespace {

std::string octets(const QByteArray& donnees) {
    // Copies exactly size() bytes, so a zero byte inside the data is kept rather than ending the
    // string.
    return std::string(donnees.constData(), static_cast<size_t>(donnees.size()));
}

// "D:20260315102345+01'00'", a date as PDF dictionaries write it.
std::string datePdf(const QDateTime& moment) {
    // The offset is in minutes. UTC+01:00 gives 60 and so "+01'00'"; UTC-03:30 gives -210, so 3
    // hours and 30 minutes with a minus sign: "-03'30'".
    const int decalage = moment.offsetFromUtc() / 60;
    const QString heures = QStringLiteral("%1'%2'")
                               .arg(qAbs(decalage) / 60, 2, 10, QLatin1Char('0'))
                               .arg(qAbs(decalage) % 60, 2, 10, QLatin1Char('0'));
    return octets((QStringLiteral("D:") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) +
                   (decalage < 0 ? QLatin1Char('-') : QLatin1Char('+')) + heures)
                      .toLatin1());
}

void remplacerXmp(QPDF& pdf) {
    QPDFObjectHandle racine = pdf.getRoot();
    IdentificationXmp identification;
    QPDFObjectHandle ancien = racine.getKey("/Metadata");
    if (ancien.isStream()) {
        // Decoded with the generalized filters, so compressed metadata is read as plain XMP.
        const std::shared_ptr<Buffer> donnees = ancien.getStreamData(qpdf_dl_generalized);
        identification =
            lireIdentificationXmp(QByteArray(reinterpret_cast<const char*>(donnees->getBuffer()),
                                             static_cast<qsizetype>(donnees->getSize())));
    }
    // Without an old metadata stream, the identification stays default-constructed.
    QPDFObjectHandle xmp = QPDFObjectHandle::newStream(&pdf, octets(xmpFacturX(identification)));
    xmp.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    xmp.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    racine.replaceKey("/Metadata", xmp);
}

void joindreXml(QPDF& pdf, const QByteArray& xml, const QDateTime& moment) {
    const std::string date = datePdf(moment);
    QPDFEFStreamObjectHelper flux = QPDFEFStreamObjectHelper::createEFStream(pdf, octets(xml));
    flux.setSubtype("text/xml").setCreationDate(date).setModDate(date);
    const std::string nom = octets(nomXmlFacturX.toUtf8());
    QPDFFileSpecObjectHelper fichier = QPDFFileSpecObjectHelper::createFileSpec(pdf, nom, flux);
    fichier.setDescription("Factur-X invoice");
    QPDFObjectHandle spec = fichier.getObjectHandle();
    // Marks the file specification as data.
    spec.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Data"));
    QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(nom, fichier);
    // /AF becomes a one-element array, so any previous list of associated files in the catalogue
    // is replaced.
    pdf.getRoot().replaceKey("/AF", QPDFObjectHandle::newArray({spec}));
}

} // namespace

QString finirFacturX(const QString& source, const QString& destination, const QByteArray& xml,
                     const QDateTime& moment) {
    // The partial file sits in the destination's folder under the destination's name plus
    // ".partiel".
    const QString temporaire = destination + QStringLiteral(".partiel");
    // qpdf keeps the file names it is given as pointers until it has written: the encoded
    // names live as long as it does.
    const QByteArray nomSource = QFile::encodeName(source);
    const QByteArray nomTemporaire = QFile::encodeName(temporaire);
    try {
        QPDF pdf;
        pdf.processFile(nomSource.constData());
        remplacerXmp(pdf);
        joindreXml(pdf, xml, moment);
        QPDFWriter ecrivain(pdf, nomTemporaire.constData());
        // The output is written unencrypted even when the source was encrypted.
        ecrivain.setPreserveEncryption(false);
        ecrivain.forcePDFVersion("1.7");
        ecrivain.write();
    } catch (const std::exception& erreur) {
        // Only a std::exception is caught here; the partial file is then deleted before the
        // message is built.
        QFile::remove(temporaire);
        return QStringLiteral("le fichier Factur-X n'a pas pu être formé (%1).")
            .arg(QString::fromLocal8Bit(erreur.what()));
    }
    // A nonzero result is treated as an errno value and turned into text by strerror.
    const int numero = remplacerParFichierComplet(temporaire, destination);
    if (numero != 0)
        return QStringLiteral("le fichier « %1 » n'a pas pu être remplacé (%2).")
            .arg(destination, QString::fromLocal8Bit(std::strerror(numero)));
    return QString();
}
