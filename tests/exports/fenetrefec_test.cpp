/*
 * Drives the FEC export window as a user would on the PeriodeFec month. The dates, the folder and
 * a bank account are typed in and the button is clicked. The test then checks the written file,
 * the message shown and the saved setting.
 */
#include "controles.h"
#include "core/parametreini.h"
#include "exports/fenetrefec.h"
#include "messageboxes.h"
#include "periodefec.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using FenetreFecTest = PeriodeFec;

// The period, the folder and a changed bank account typed in, "Exporter" clicked: the file
// is written with that account, the account kept in the settings, the path told.
TEST_F(FenetreFecTest, ExporterEcritLeFichierAvecLesComptesSaisisEtDitOu) {
    donnerSiret();
    FenetreFec fenetre(m_contexte);
    fenetre.show();
    const FenetreFec::Controles& c = fenetre.controles();
    c.du->setDate(du);
    c.au->setDate(au);
    c.dossier->setText(m_dossiers.path(QString()));
    // Looked up by name; the field starts with the default account.
    QLineEdit* banque = controle<QLineEdit>(fenetre, "compte banque");
    ASSERT_NE(banque, nullptr);
    EXPECT_EQ(banque->text(), QStringLiteral("512000"));
    banque->selectAll();
    // The selection makes the typed keys replace the old text.
    QTest::keyClicks(banque, QStringLiteral("512100"));

    // Records the message boxes shown during the click.
    MessageBoxes boites;
    QTest::mouseClick(c.exporter, Qt::LeftButton);

    const QString chemin = QDir(m_dossiers.path(QString())).filePath(nomFichier);
    ASSERT_EQ(boites.texts().size(), 1);
    EXPECT_TRUE(boites.texts().first().contains(chemin)) << boites.texts().first().toStdString();
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QByteArray attendu = PeriodeFec::attendu();
    // The expected file with the bank account swapped; the surrounding tabs limit the replacement
    // to whole fields.
    attendu.replace("\t512000\t", "\t512100\t");
    EXPECT_EQ(fichier.readAll(), attendu);
    // The typed account is saved in the settings file for the next export.
    EXPECT_EQ(ParametreINI(QStringLiteral("comptabilite"), QStringLiteral("compte banque"),
                           QString(), m_dossiers.settingsFile(), Lire, m_dossiers.programme()),
              QStringLiteral("512100"));
}

} // namespace
