/*
 * Checks that loading the client window closes the days already over. A first context writes a
 * duplicate event dated yesterday at 10:00 and is destroyed. A new context and ficheclients then
 * load the same database, after which exactly one day closure, for yesterday, must be readable.
 */
#include "accounts/ficheclients.h"
#include "core/journal.h"
#include "journal/lectureclotures.h"
#include "testfolders.h"

#include <gtest/gtest.h>

namespace {

// The activity of yesterday, left in the shop's database by the program's last run.
void activiteDHier(const ProgramLocation& programme) {
    // This context is destroyed on return, so the test's own context opens the database again from
    // scratch.
    ContexteApplication avant{programme};
    ASSERT_EQ(avant.ouvrirBaseDonnees(programme.defaultDatabasePath()), QString());
    // Yesterday at 10:00, so the day is already over when the test runs.
    const QDateTime hier(QDate::currentDate().addDays(-1), QTime(10, 0));
    const auto entree =
        journaliser(avant.BaseDonnees, Evenement::duplicata, QStringLiteral("FACTURES"),
                    QStringLiteral("00000001"), QString(), hier);
    ASSERT_TRUE(entree.reussi()) << entree.erreur.toStdString();
}

TEST(ClotureDemarrage, LeDemarrageClotLesJoursFinis) {
    TestFolders dossiers;
    activiteDHier(dossiers.programme());
    ContexteApplication contexte{dossiers.programme()};
    ficheclients fenetre{contexte};
    fenetre.Load();
    QString erreur;
    const auto jours = lireClotures(contexte.BaseDonnees, clotureJour, QString(), erreur);
    ASSERT_TRUE(jours) << erreur.toStdString();
    ASSERT_EQ(jours->size(), 1);
    // The period is stored as an ISO date, for example 2005-03-14 for that day.
    EXPECT_EQ(jours->first().periode, QDate::currentDate().addDays(-1).toString(Qt::ISODate));
}

} // namespace
