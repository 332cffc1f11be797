#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

using FichiersZip = QList<QPair<QString, QByteArray>>; // name and contents, in order

// Writes `fichiers` into a new ZIP file `chemin`; an existing file is never replaced.
// Returns the cause in French, empty when the file is written.
QString ecrireZip(const QString& chemin, const FichiersZip& fichiers);

// Every file of the ZIP file `chemin`; nothing, with the cause in French in `erreur`,
// when it cannot be read whole (a damaged file fails its CRC check).
std::optional<FichiersZip> lireZip(const QString& chemin, QString& erreur);
