/*
 * Tests the FEC export command. With a SIRET in the settings it writes the file into the given
 * folder and prints its path. Without one it exits with code 2, names the SIRET and writes no
 * file.
 */
#include "core/parametreini.h"
#include "lancementoutils.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class FecOutils : public BaseVendue {
protected:
    Execution exporter() {
        return lancerOutils({QStringLiteral("fec"), QStringLiteral("2026-12-01"),
                             QStringLiteral("2026-12-31"), m_dossiers.path(QString()), m_chemin});
    }
    // The expected name starts with the first nine digits of the SIRET set below, then FEC and the
    // end of the period.
    QString fichier() const {
        return QDir(m_dossiers.path(QString()))
            .filePath(QStringLiteral("732829320FEC20261231.txt"));
    }
};

// A sale line not invoiced is no accounting entry yet: the file holds the header alone.
TEST_F(FecOutils, EcritLeFichierDansLeDossierEtDonneSonChemin) {
    // The SIRET is written to the settings file that the child process reads.
    ParametreINI(QStringLiteral("boutique"), QStringLiteral("siret"),
                 QStringLiteral("73282932000074"), m_dossiers.settingsFile(), Ecrire,
                 m_dossiers.programme());
    const Execution execution = exporter();
    EXPECT_EQ(execution.code, 0) << execution.erreurs.toStdString();
    EXPECT_EQ(execution.sortie.trimmed(), fichier());
    QFile ecrit(fichier());
    ASSERT_TRUE(ecrit.open(QIODevice::ReadOnly));
    const QByteArray contenu = ecrit.readAll();
    EXPECT_TRUE(contenu.startsWith("JournalCode\tJournalLib\t"));
    // A single CRLF means the header line alone.
    EXPECT_EQ(contenu.count("\r\n"), 1);
}

TEST_F(FecOutils, SansSiretLeDitEtNEcritRien) {
    const Execution execution = exporter();
    EXPECT_EQ(execution.code, 2);
    EXPECT_TRUE(execution.erreurs.contains(QStringLiteral("SIRET")))
        << execution.erreurs.toStdString();
    EXPECT_FALSE(QFile::exists(fichier()));
}

} // namespace
