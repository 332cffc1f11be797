#pragma once

#include "core/montant.h"
#include "core/tva.h"

#include <QDate>
#include <QString>

class QXmlStreamWriter;

// Writes the elements of a Cross Industry Invoice by their prefixed names ("ram:ID"),
// each prefix standing for its D16B namespace, and the values in the forms the format
// asks for: amounts with two decimals and a point, dates as yyyyMMdd (format 102).
class RedactionCii {
public:
    explicit RedactionCii(QXmlStreamWriter& xml) : m_xml(xml) {}

    // Declares the four prefixes on the next element opened, the document's root.
    void declarerEspaces();
    void ouvrir(const QString& nom);
    void fermer();
    void texte(const QString& nom, const QString& valeur);
    // An identifier with its scheme: 0002 a SIREN, 0009 a SIRET, VA a VAT number.
    void identifiant(const QString& nom, const QString& valeur, const QString& schema);
    void montant(const QString& nom, Montant valeur, const QString& devise = QString());
    void quantite(const QString& nom, double valeur, const QString& unite);
    void date(const QString& nom, const QDate& valeur);

private:
    void debut(const QString& nom);

    QXmlStreamWriter& m_xml;
};

// "38.85", "-1.00": an amount as the format writes it.
QString texteMontant(Montant valeur);
// "5.50", "20.00": a rate in percent.
QString texteTaux(TauxTVA taux);
