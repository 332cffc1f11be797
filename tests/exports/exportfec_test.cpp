/*
 * Checks the FEC export of the PeriodeFec month. The file must match the stored file byte for
 * byte, in Latin-9 and in UTF-8, every entry must balance, and every line must have 18
 * tab-separated fields. An empty period gives a header alone, and no file is written without a
 * valid SIRET. Further tests cover the date a matching takes and the helpers for the SIREN, the
 * fiscal year's closing, Latin-9 encoding and amount text.
 */
#include "exports/ecriturescomptables.h"
#include "exports/exportfec.h"
#include "exports/latin9.h"
#include "exports/textefec.h"
#include "periodefec.h"
#include "sqlessai.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray lire(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

class ExportFec : public PeriodeFec {
protected:
    // Writes into the test folder with the shop settings read from the test's settings file, so
    // donnerSiret must run first for any file to be written.
    Resultat<QString> exporter(const QDate& debut, const QDate& fin,
                               const ReglagesFec& reglages = ReglagesFec()) {
        return exporterFec(base(), debut, fin, m_dossiers.path(QString()), reglages,
                           lireBoutiqueFec(m_dossiers.settingsFile(), m_dossiers.programme()));
    }
};

TEST_F(ExportFec, LaPeriodeDonneLeFichierAttenduOctetPourOctet) {
    donnerSiret();
    const Resultat<QString> ecrit = exporter(du, au);
    ASSERT_TRUE(ecrit.reussi()) << ecrit.erreur.toStdString();
    // The name joins the SIREN, "FEC" and the closing date of the fiscal year; with no closing
    // set, the year ends on the last day of the calendar year.
    EXPECT_EQ(ecrit.valeur, QDir(m_dossiers.path(QString())).filePath(nomFichier));
    const QByteArray attendu = PeriodeFec::attendu();
    ASSERT_FALSE(attendu.isEmpty());
    EXPECT_EQ(lire(ecrit.valeur), attendu);

    // In UTF-8 on demand: the same text, accents and all.
    ReglagesFec utf8;
    utf8.utf8 = true;
    ASSERT_TRUE(exporter(du, au, utf8).reussi());
    // The expected text is built from the Latin-9 file; its UTF-8 form must match the export
    // written with utf8 set, which overwrites the same path.
    QString texte = QString::fromLatin1(attendu);
    texte.replace(QChar(0xBD), QStringLiteral("œ"));
    EXPECT_EQ(lire(ecrit.valeur), texte.toUtf8());
}

TEST_F(ExportFec, ChaqueEcritureEstEquilibreeEtChaqueLigneATDixHuitChamps) {
    QString erreur;
    const auto pieces = lirePieces(base(), du, au, erreur);
    ASSERT_TRUE(pieces) << erreur.toStdString();
    const QList<EcritureComptable> ecritures = ecrituresComptables(*pieces, ReglagesFec());
    // Built straight from the pieces read for the period, without writing a file.
    ASSERT_EQ(ecritures.size(), 6);
    for (const EcritureComptable& ecriture : ecritures) {
        Montant debit, credit;
        for (const LigneComptable& ligne : ecriture.lignes) {
            debit += ligne.debit;
            credit += ligne.credit;
        }
        EXPECT_EQ(debit, credit) << ecriture.piece.toStdString();
        // An entry with both sides at zero would also balance; this check rules that out.
        EXPECT_FALSE(debit == Montant());
    }
    // The client's name, tab and line break included, stays within its field.
    for (const QByteArray& ligne : texteFec(ecritures, false).split('\n')) {
        if (!ligne.isEmpty()) {
            // 17 tabs mean 18 fields.
            EXPECT_EQ(ligne.count('\t'), 17) << ligne.toStdString();
        }
    }
    // Tab, CR and LF each become a space, hence the two spaces between "chez" and "Paul"; the
    // control character is dropped and the quotes are kept.
    EXPECT_EQ(champFec(QStringLiteral("Café \"Le Coin\"\tchez\r\nPaul\x01")),
              QStringLiteral("Café \"Le Coin\" chez  Paul"));
}

TEST_F(ExportFec, UnePeriodeSansPiecesDonneLEnTeteSeul) {
    donnerSiret();
    // A month of the same year with no documents.
    const Resultat<QString> ecrit = exporter(QDate(2026, 4, 1), QDate(2026, 4, 30));
    ASSERT_TRUE(ecrit.reussi()) << ecrit.erreur.toStdString();
    // Only the first line of the expected file, its newline included.
    EXPECT_EQ(lire(ecrit.valeur),
              PeriodeFec::attendu().left(PeriodeFec::attendu().indexOf('\n') + 1));
}

TEST_F(ExportFec, SansSiretRienNEstEcrit) {
    // Too short to be a SIRET.
    donnerSiret(QStringLiteral("12345"));
    const Resultat<QString> ecrit = exporter(du, au);
    EXPECT_FALSE(ecrit.reussi());
    EXPECT_TRUE(ecrit.erreur.contains(QStringLiteral("SIRET"))) << ecrit.erreur.toStdString();
    // Nothing is written when the check fails, not even a partial file.
    EXPECT_TRUE(QDir(m_dossiers.path(QString())).entryList({QStringLiteral("*FEC*")}).isEmpty());
}

// A matching made before the journal began has no date of its own: it takes the latest
// date among the documents it matches.
TEST_F(ExportFec, UnLettrageSansEntreeDuJournalPrendLaDerniereDateDeSesPieces) {
    // A matching set by hand with no journal entry, unlike the one SetUp journals.
    executerSql(base(), QStringLiteral("UPDATE FACTURES SET lettrage = '0000009' WHERE FACTURE IN "
                                       "('00000001', '00000002')"));
    QString erreur;
    const auto pieces = lirePieces(base(), du, au, erreur);
    ASSERT_TRUE(pieces) << erreur.toStdString();
    // The later of the two documents' dates.
    EXPECT_EQ(pieces->datesLettrage.value(QStringLiteral("0000009")), QDate(2026, 3, 5));
    // The journaled matching keeps the date of its journal entry.
    EXPECT_EQ(pieces->datesLettrage.value(QStringLiteral("0000000")), QDate(2026, 3, 16));
}

TEST(NomFec, SirenEtClotureDeLExercice) {
    // Spaces are removed and the first nine of fourteen digits are kept; nine digits alone, or a
    // letter among them, give no SIREN.
    EXPECT_EQ(sirenDuSiret(QStringLiteral("732 829 320 00074")), QStringLiteral("732829320"));
    EXPECT_FALSE(sirenDuSiret(QStringLiteral("732829320")));
    EXPECT_FALSE(sirenDuSiret(QStringLiteral("7328293200007A")));
    // An empty setting means the calendar year.
    EXPECT_EQ(clotureExercice(QString(), QDate(2026, 3, 31)), QDate(2026, 12, 31));
    // The closing day itself belongs to that fiscal year; the day after moves on to the following
    // year's closing.
    EXPECT_EQ(clotureExercice(QStringLiteral("30/06"), QDate(2026, 6, 30)), QDate(2026, 6, 30));
    EXPECT_EQ(clotureExercice(QStringLiteral("30/06"), QDate(2026, 7, 1)), QDate(2027, 6, 30));
    // A closing on 29/02 falls on the last day of February in a year without that day.
    EXPECT_EQ(clotureExercice(QStringLiteral("29/02"), QDate(2026, 1, 5)), QDate(2026, 2, 28));
}

TEST(Latin9, LEuroEtLesLettresPropresAuJeuEtLeResteEnPointDInterrogation) {
    // Each character outside the set gives one '?', three here; the emoji counts once even though
    // it takes two UTF-16 units.
    EXPECT_EQ(enLatin9(QStringLiteral("é€œŠŸ¤ア😀")), QByteArray("\xE9\xA4\xBD\xA6\xBE???"));
    // Amounts use comma decimals and no thousands separator; a small negative amount keeps its
    // sign and its leading zero.
    EXPECT_EQ(montantFec(Montant::depuisCentimes(123456789)), QStringLiteral("1234567,89"));
    EXPECT_EQ(montantFec(Montant::depuisCentimes(-5)), QStringLiteral("-0,05"));
}

} // namespace
