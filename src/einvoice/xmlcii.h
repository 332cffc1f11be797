#pragma once

#include "einvoice/facturecii.h"

#include <QByteArray>

// The guideline of a Factur-X BASIC file: a full EN 16931 invoice in its basic form.
inline const QString guideFacturX =
    QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:factur-x.eu:1p0:basic");

// The invoice as a Cross Industry Invoice (UN/CEFACT D16B), UTF-8, indented, every amount
// with two decimals: the text embedded as factur-x.xml.
QByteArray xmlCii(const FactureCii& facture);
