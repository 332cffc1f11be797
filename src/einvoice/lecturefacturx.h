#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The factur-x.xml embedded in the PDF file `chemin`, as its bytes. Nothing when the
// file cannot be read as a PDF or embeds no such file; `erreur` then says why, in French.
std::optional<QByteArray> lireXmlFacturX(const QString& chemin, QString& erreur);
