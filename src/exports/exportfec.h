#pragma once

#include "core/programlocation.h"
#include "core/resultat.h"
#include "exports/reglagesfec.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// What the file's name takes from the shop's legal data, section "boutique".
struct BoutiqueFec {
    QString siret;
    QString finExercice; // JJ/MM; empty for 31/12
};
BoutiqueFec lireBoutiqueFec(const QString& store, const ProgramLocation& programme);

// The SIREN, the first nine digits of a SIRET of fourteen digits (blanks aside); nothing
// for any other text.
std::optional<QString> sirenDuSiret(const QString& siret);

// The closing date of the fiscal year that holds `jour`, the year closing on `finExercice`
// (JJ/MM, 31/12 when empty or unreadable; 29/02 closes on the 28th in other years).
QDate clotureExercice(const QString& finExercice, const QDate& jour);

// The file name: <SIREN>FEC<AAAAMMJJ>.txt, the date the closing of the fiscal year that
// holds `au`. Nothing without a SIREN.
std::optional<QString> nomFichierFec(const BoutiqueFec& boutique, const QDate& au);

// Writes the accounting entries of the documents dated from `du` to `au` into folder
// `dossier` (complete or not at all, through a temporary file) and gives the file's path.
// The database is only read. Fails, writing nothing, without a SIRET, for a period that
// ends before it starts, or when the database or the folder fails; the reason in French.
Resultat<QString> exporterFec(const QSqlDatabase& base, const QDate& du, const QDate& au,
                              const QString& dossier, const ReglagesFec& reglages,
                              const BoutiqueFec& boutique);
