#pragma once

#include <QStringList>

// plixor_outils facturx-lire FICHIER: prints the XML invoice a Factur-X PDF carries, as
// it was sent. Exit status 0 when printed, 1 when the file carries none, 2 on wrong usage
// or a file that cannot be read.
int commandeLireFacturX(const QStringList& arguments);
