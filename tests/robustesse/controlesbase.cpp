/*
 * Reads a database after a run and lists each broken rule as a French message. The checks cover
 * invoice numbering and totals, whole tickets, matching numbering and amounts, whole matchings,
 * and agreement with what the run reported. LectureBase opens its own uniquely named connection,
 * read-only on SQLite, beside the program's own. Each check returns an empty list when everything
 * holds. fautesDemarrage starts the program and compares the backup copy it makes with the live
 * database.
 */
#include "controlesbase.h"

#include "accounts/facturertickets.h"
#include "accounts/lettrage.h"
#include "core/adressebase.h"
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "core/montant.h"
#include "core/shopdatabase.h"
#include "core/totauxtva.h"
#include "journal/verificationjournal.h"
#include "testfolders.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {

// Compares amounts as whole cents, rounded by Montant, rather than as doubles.
qint64 centimes(const QVariant& euros) {
    return Montant::depuisEuros(euros.toDouble()).centimes();
}

} // namespace

LectureBase::LectureBase(const QString& chemin)
    : m_connexion(QStringLiteral("lecture-") + QUuid::createUuid().toString()) {
    if (estAdressePostgresql(chemin)) {
        // PostgreSQL addresses go through the program's ouvrirBase under this name; the read-only
        // option below applies only to SQLite files.
        ouvrirBase(m_connexion, chemin, false);
        m_base = QSqlDatabase::database(m_connexion, false);
        return;
    }
    m_base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
    m_base.setDatabaseName(chemin);
    m_base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    m_base.open();
}

LectureBase::~LectureBase() {
    // The held handle is dropped before removeDatabase, which expects no handle to the connection
    // still in use.
    m_base.close();
    m_base = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connexion);
}

// Binds the values in order and returns each row as its column values. A refused query returns one
// row holding a message, so a caller never mistakes it for an empty result.
QList<QVariantList> LectureBase::lignes(const QString& sql, const QVariantList& valeurs) {
    QList<QVariantList> resultat;
    QSqlQuery requete(m_base);
    requete.setForwardOnly(true);
    requete.prepare(sql);
    for (const QVariant& valeur : valeurs)
        requete.addBindValue(valeur);
    if (!requete.exec())
        return {{QStringLiteral("requête refusée : ") + sql}};
    while (requete.next()) {
        QVariantList ligne;
        for (int i = 0; i < requete.record().count(); ++i)
            ligne.append(requete.value(i));
        resultat.append(ligne);
    }
    return resultat;
}

QVariant LectureBase::valeur(const QString& sql, const QVariantList& valeurs) {
    const QList<QVariantList> tout = lignes(sql, valeurs);
    // First column of the first row, or a null QVariant when no row came back.
    return tout.isEmpty() ? QVariant() : tout.first().value(0);
}

// On a non-SQLite base the query is refused, the message row reads as 0, and the answer is false.
bool LectureBase::tables() {
    return valeur(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'OPERATIONS'"))
               .toInt() == 1;
}

QString LectureBase::integrite() {
    // For other drivers only the open state is checked, giving ok or the last error.
    if (m_base.driverName() != QStringLiteral("QSQLITE"))
        return m_base.isOpen() ? QStringLiteral("ok") : m_base.lastError().text();
    return valeur(QStringLiteral("PRAGMA integrity_check")).toString();
}

QString LectureBase::journal() {
    return verifierJournal(m_base, std::nullopt).message;
}

QStringList LectureBase::lignesManquantes(const QList<qint64>& gardees) {
    QSet<qint64> presentes;
    // Every id the run kept must still be present.
    for (const QVariantList& ligne : lignes(QStringLiteral("SELECT id FROM OPERATIONS")))
        presentes.insert(ligne.value(0).toLongLong());
    QStringList fautes;
    for (const qint64 id : gardees)
        if (!presentes.contains(id))
            fautes.append(QStringLiteral("ligne %1 gardée puis perdue").arg(id));
    return fautes;
}

QStringList LectureBase::fautesFactures() {
    QStringList fautes;
    const auto factures = lignes(
        QStringLiteral("SELECT FACTURE, TotalHT, TotalTTC, tva FROM FACTURES ORDER BY FACTURE"));
    // Sorted by number, invoices must run 1, 2, 3 with no gap, as texteNumeroFacture formats them.
    for (qsizetype i = 0; i < factures.size(); ++i) {
        const QString numero = factures[i].value(0).toString();
        if (numero != texteNumeroFacture(i + 1))
            fautes.append(QStringLiteral("facture %1 à la place %2").arg(numero).arg(i + 1));
        TotauxTVA totaux;
        // Rebuilds the totals from the invoice's own lines, then compares HT, TTC and VAT in
        // cents. It also compares the per-rate rows with parTaux, both ordered by rate.
        for (const QVariantList& ligne :
             lignes(QStringLiteral("SELECT prix, tauxtva FROM OPERATIONS WHERE facture = ?"),
                    {numero}))
            totaux.ajouter(ligne.value(0).toDouble(), tauxStocke(ligne.value(1)));
        const qint64 totalHt = centimes(factures[i].value(1));
        if (totalHt != totaux.totalHt().centimes())
            fautes.append(QStringLiteral("facture %1 : total %2, lignes %3")
                              .arg(numero)
                              .arg(totalHt)
                              .arg(totaux.totalHt().centimes()));
        if (centimes(factures[i].value(2)) != totaux.totalTtc().centimes() ||
            centimes(factures[i].value(3)) != totaux.tva().centimes())
            fautes.append(QStringLiteral("facture %1 : taxes fausses").arg(numero));
        const auto parTaux = lignes(QStringLiteral("SELECT taux, totalht, tva FROM FACTURES_TVA "
                                                   "WHERE facture = ? ORDER BY taux"),
                                    {numero});
        const QList<TotauxTVA::Taux> attendus = totaux.parTaux();
        bool egaux = parTaux.size() == attendus.size();
        // A differing row count fails without comparing, and comparison stops at the first
        // mismatch.
        for (qsizetype t = 0; egaux && t < attendus.size(); ++t)
            egaux = tauxStocke(parTaux[t].value(0)) == attendus[t].taux &&
                    centimes(parTaux[t].value(1)) == attendus[t].ht.centimes() &&
                    centimes(parTaux[t].value(2)) == attendus[t].tva.centimes();
        if (!egaux)
            fautes.append(QStringLiteral("facture %1 : totaux par taux faux").arg(numero));
    }
    return fautes;
}

QStringList LectureBase::fautesTicketsEntiers() {
    QStringList fautes;
    // A ticket is one reservation number and date. Its lines bearing more than one distinct
    // invoice, with no invoice counted as one value, mean it was billed in part.
    for (const QVariantList& ticket : lignes(QStringLiteral(
             "SELECT numeroreservation, date FROM OPERATIONS GROUP BY numeroreservation, date "
             "HAVING count(DISTINCT coalesce(facture, '')) > 1")))
        fautes.append(QStringLiteral("ticket %1 %2 facturé en partie")
                          .arg(ticket.value(0).toString(), ticket.value(1).toString()));
    return fautes;
}

QStringList LectureBase::fautesLettrages() {
    QStringList fautes;
    const auto lettrages = lignes(QStringLiteral(
        "SELECT lettrage, count(*), sum(TotalTTC) FROM FACTURES WHERE lettrage IS NOT NULL "
        "GROUP BY lettrage ORDER BY lettrage"));
    QVariant precedent;
    for (const QVariantList& lettrage : lettrages) {
        const QString numero = lettrage.value(0).toString();
        // Each code must follow the previous one as lettrageSuivant gives it, starting from a null
        // value. It must sit on one invoice only, and its payments must sum to minus that
        // invoice's TTC.
        if (numero != lettrageSuivant(precedent))
            fautes.append(QStringLiteral("lettrage %1 après %2").arg(numero, precedent.toString()));
        precedent = numero;
        if (lettrage.value(1).toInt() != 1)
            fautes.append(QStringLiteral("lettrage %1 donné %2 fois")
                              .arg(numero)
                              .arg(lettrage.value(1).toInt()));
        const qint64 paye =
            centimes(valeur(QStringLiteral("SELECT coalesce(sum(montant), 0) FROM PAIEMENTS WHERE "
                                           "lettrage = ?"),
                            {numero}));
        if (paye != -centimes(lettrage.value(2)))
            fautes.append(QStringLiteral("lettrage %1 : payé %2 sur %3")
                              .arg(numero)
                              .arg(paye)
                              .arg(lettrage.value(2).toDouble()));
    }
    // Payments bearing a code that no invoice holds.
    for (const QVariantList& orphelin : lignes(QStringLiteral(
             "SELECT id, lettrage FROM PAIEMENTS p WHERE lettrage IS NOT NULL AND NOT EXISTS "
             "(SELECT 1 FROM FACTURES f WHERE f.lettrage = p.lettrage)")))
        fautes.append(QStringLiteral("paiement %1 lettré %2 sans facture")
                          .arg(orphelin.value(0).toString(), orphelin.value(1).toString()));
    return fautes;
}

QStringList LectureBase::fautesLettragesEntiers() {
    QStringList fautes;
    // An invoice's payments are those typed F plus its number. They must all bear one code, equal
    // to the invoice's, with no code counting as empty.
    for (const QVariantList& facture : lignes(QStringLiteral(
             "SELECT f.FACTURE FROM FACTURES f JOIN PAIEMENTS p ON p.type = 'F' || f.FACTURE "
             "GROUP BY f.FACTURE HAVING count(DISTINCT coalesce(p.lettrage, '')) > 1 OR "
             "max(coalesce(p.lettrage, '')) != coalesce(f.lettrage, '')")))
        fautes.append(
            QStringLiteral("facture %1 lettrée en partie").arg(facture.value(0).toString()));
    return fautes;
}

QStringList LectureBase::fautesRapports(const Rapports& rapports) {
    QStringList fautes;
    // Each reported invoice must exist with its reported HT. Each reported matching must be on its
    // invoice and on every reported payment.
    for (const FactureRapportee& facture : rapports.factures) {
        const QVariant total = valeur(
            QStringLiteral("SELECT TotalHT FROM FACTURES WHERE FACTURE = ?"), {facture.numero});
        if (total.isNull() || centimes(total) != facture.totalHt)
            fautes.append(QStringLiteral("facture %1 rapportée, pas gardée").arg(facture.numero));
    }
    for (const LettrageRapporte& lettrage : rapports.lettrages) {
        if (valeur(QStringLiteral("SELECT lettrage FROM FACTURES WHERE FACTURE = ?"),
                   {lettrage.facture})
                .toString() != lettrage.numero)
            fautes.append(QStringLiteral("lettrage %1 rapporté, pas sur la facture %2")
                              .arg(lettrage.numero, lettrage.facture));
        for (const qint64 id : lettrage.paiements)
            if (valeur(QStringLiteral("SELECT lettrage FROM PAIEMENTS WHERE id = ?"), {id})
                    .toString() != lettrage.numero)
                fautes.append(QStringLiteral("lettrage %1 rapporté, pas sur le paiement %2")
                                  .arg(lettrage.numero)
                                  .arg(id));
    }
    return fautes;
}

QStringList fautesDemarrage(const TestFolders& dossiers) {
    QStringList fautes;
    ContexteApplication contexte(dossiers.programme());
    // Read before starting: only a database that already has OPERATIONS is expected to be backed
    // up.
    const bool aCopier = LectureBase(dossiers.programme().defaultDatabasePath()).tables();
    const ResultatDemarrage demarrage = demarrer(contexte);
    fautes += demarrage.messages();
    if (!aCopier)
        return fautes;
    if (!demarrage.copieFaite)
        return fautes << QStringLiteral("pas de copie de sauvegarde");
    QSqlQuery requete(contexte.BaseDonnees);
    // Line count and highest id through the program's connection must equal those in the backup
    // copy, which must also pass the integrity check.
    requete.exec(QStringLiteral("SELECT count(*), coalesce(max(id), 0) FROM OPERATIONS"));
    requete.next();
    const QString lignesBase =
        requete.value(0).toString() + QLatin1Char(' ') + requete.value(1).toString();
    requete = QSqlQuery();
    LectureBase copie(dossiers.programme().backupPath(demarrage.numeroSauvegarde));
    if (copie.integrite() != QStringLiteral("ok"))
        fautes.append(QStringLiteral("copie de sauvegarde : ") + copie.integrite());
    const QVariantList lignesCopie =
        copie.lignes(QStringLiteral("SELECT count(*), coalesce(max(id), 0) FROM OPERATIONS"))
            .value(0);
    if (lignesCopie.value(0).toString() + QLatin1Char(' ') + lignesCopie.value(1).toString() !=
        lignesBase)
        fautes.append(QStringLiteral("la copie de sauvegarde ne tient pas toutes les lignes"));
    return fautes;
}
