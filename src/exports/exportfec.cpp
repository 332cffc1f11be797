/*
 * Checks the shop's legal data and the period, reads the period's documents from the database,
 * turns them into accounting entries, and writes them as one FEC text file. The file is named from
 * the SIREN and the fiscal-year closing date. sirenDuSiret and clotureExercice feed nomFichierFec,
 * which exporterFec calls before anything else, so a missing SIRET stops the export before the
 * database is read.
 */
#include "exports/exportfec.h"

#include "core/causesechec.h"
#include "core/fichiersdurables.h"
#include "core/parametreini.h"
#include "exports/ecriturescomptables.h"
#include "exports/piecescomptables.h"
#include "exports/textefec.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString echecExport(const QString& raison) {
    return QStringLiteral("Le fichier des écritures n'a pas été écrit : ") + raison;
}

} // namespace

BoutiqueFec lireBoutiqueFec(const QString& store, const ProgramLocation& programme) {
    const QString section = QStringLiteral("boutique");
    return {
        ParametreINI(section, QStringLiteral("siret"), QString(), store, Lire, programme),
        ParametreINI(section, QStringLiteral("fin d'exercice"), QString(), store, Lire, programme)};
}

std::optional<QString> sirenDuSiret(const QString& siret) {
    QString chiffres = siret;
    // Every whitespace character is removed first, so "123 456 789 00012" becomes fourteen digits
    // and gives "123456789".
    chiffres.remove(QRegularExpression(QStringLiteral("\\s")));
    static const QRegularExpression quatorze(QStringLiteral("^[0-9]{14}$"));
    if (!quatorze.match(chiffres).hasMatch())
        return std::nullopt;
    return chiffres.left(9);
}

QDate clotureExercice(const QString& finExercice, const QDate& jour) {
    static const QRegularExpression forme(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch lu = forme.match(finExercice);
    int mois = 12;
    int quantieme = 31;
    // Validity is checked against the leap year 2000, so 29/02 is accepted. A date such as 31/04,
    // or text that does not match the pattern, keeps 31/12.
    if (lu.hasMatch() && QDate::isValid(2000, lu.captured(2).toInt(), lu.captured(1).toInt())) {
        quantieme = lu.captured(1).toInt();
        mois = lu.captured(2).toInt();
    }
    const auto cloture = [&](int annee) {
        // The day is capped at the month's length in the target year, so 29/02 gives 28 February
        // in a common year.
        return QDate(annee, mois, std::min(quantieme, QDate(annee, mois, 1).daysInMonth()));
    };
    const QDate cetteAnnee = cloture(jour.year());
    // A closing that falls on `jour` itself stays in this year. Example: closing 30/06 with jour
    // 2024-07-15 gives 2024-06-30, which is before jour, so the result is 2025-06-30.
    return cetteAnnee < jour ? cloture(jour.year() + 1) : cetteAnnee;
}

std::optional<QString> nomFichierFec(const BoutiqueFec& boutique, const QDate& au) {
    const std::optional<QString> siren = sirenDuSiret(boutique.siret);
    if (!siren)
        return std::nullopt;
    return *siren + QStringLiteral("FEC") + dateFec(clotureExercice(boutique.finExercice, au)) +
           QStringLiteral(".txt");
}

Resultat<QString> exporterFec(const QSqlDatabase& base, const QDate& du, const QDate& au,
                              const QString& dossier, const ReglagesFec& reglages,
                              const BoutiqueFec& boutique) {
    using R = Resultat<QString>;
    const std::optional<QString> nom = nomFichierFec(boutique, au);
    if (!nom)
        return R::echec(echecExport(
            QStringLiteral("le SIRET de la boutique manque ou n'a pas quatorze chiffres "
                           "(réglage « siret » de la section « boutique »).")));
    // An invalid date, or au before du, stops the export here. du equal to au is accepted as a
    // one-day period.
    if (!du.isValid() || !au.isValid() || au < du)
        return R::echec(echecExport(QStringLiteral("la période finit avant de commencer.")));
    QString erreur;
    const std::optional<PiecesPeriode> pieces = lirePieces(base, du, au, erreur);
    if (!pieces)
        return R::echec(echecExport(erreur));
    const QString chemin = QDir(dossier).filePath(*nom);
    // A non-zero return is a system error code, which causeSysteme turns into text.
    const int echec = ecrireFichierComplet(
        chemin, texteFec(ecrituresComptables(*pieces, reglages), reglages.utf8));
    if (echec != 0)
        return R::echec(echecExport(causeSysteme(echec)));
    return {chemin, QString()};
}
