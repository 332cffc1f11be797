#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// A Cross Industry Invoice read back for the tests: every element's text under its path
// of local names from the root ("ExchangedDocument/TypeCode"), every attribute under its
// element's path and "@name", in document order; and each line item read alone.
struct XmlLu {
    QMap<QString, QStringList> valeurs;
    QList<QMap<QString, QStringList>> lignes; // paths from the line item
    QString erreur;                           // the parser's, empty when well formed

    QString un(const QString& chemin) const { return valeurs.value(chemin).value(0); }
};

XmlLu lireXmlCii(const QByteArray& xml);

// "38.85" in cents; a text that is no amount with two decimals gives a value no sum
// reaches.
qint64 centimesXml(const QString& montant);

// The EN 16931 business rules that apply to a BASIC invoice of this kind (lines at
// standard-rated VAT, no allowance or charge, nothing prepaid), each with its rule id.
struct RegleCii {
    const char* id;
    std::function<bool(const XmlLu&)> tenue;
};
const QList<RegleCii>& reglesCii();
