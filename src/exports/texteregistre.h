#pragma once

#include "exports/registretracabilite.h"

#include <QByteArray>
#include <QStringList>

// How the register's "code" column shows a line whose code could not be read.
QString texteCode(const LigneRegistre& ligne);
// The stored date-time as shown, "13/12/2026 10:04:05".
QString texteMoment(const LigneRegistre& ligne);

// The register as a spreadsheet file: UTF-8 with a byte-order mark, fields separated by
// semicolons, lines ended by CR LF, a header line first; a field holding a semicolon, a
// double quote or a line break is quoted, its double quotes doubled.
QByteArray csvRegistre(const QList<LigneRegistre>& lignes);

// The register as printed lines: a title naming the period (and the code searched), an
// empty line, then one line per register line.
QStringList lignesImprimeesRegistre(const QList<LigneRegistre>& lignes, const QDate& debut,
                                    const QDate& fin, const QString& code);
