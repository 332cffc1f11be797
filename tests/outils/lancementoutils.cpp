/*
 * Runs the built tools program as a child process and collects its result, and gives the tool
 * tests a base holding one sale written through AjouterOperation.
 */
#include "lancementoutils.h"

#include "core/contexteapplication.h"
#include "core/operations.h"

#include <QProcess>

Execution lancerOutils(const QStringList& arguments) {
    QProcess processus;
    // PLIXOR_OUTILS is a build-time path to the tools program.
    processus.start(QStringLiteral(PLIXOR_OUTILS), arguments);
    processus.waitForFinished(60000);
    Execution execution;
    // A crash leaves code at -1.
    if (processus.exitStatus() == QProcess::NormalExit)
        execution.code = processus.exitCode();
    execution.sortie = QString::fromUtf8(processus.readAllStandardOutput());
    execution.erreurs = QString::fromUtf8(processus.readAllStandardError());
    return execution;
}

void BaseVendue::SetUp() {
    ContexteApplication contexte(m_dossiers.programme());
    ASSERT_EQ(contexte.ouvrirBaseDonnees(m_chemin), QString());
    contexte.DateTicket = QDateTime(QDate(2026, 12, 13), QTime(10, 4, 5));
    ASSERT_TRUE(AjouterOperation(contexte, 1, -12.5, QString(), QStringLiteral("Boeuf"), tauxReduit)
                    .reussi());
    // The id of the sale just written, which tests use to know where line numbering stands.
    m_ligne = contexte.LignesAjoutees.constFirst();
}
