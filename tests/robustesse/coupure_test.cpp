// A till killed with SIGKILL at random moments, as a crash stops it: while
// ringing up, while invoicing, while matching, and now and then during its start-up. After
// each kill everything it reported kept is in the database, the file is sound, every
// invoice and matching is whole or absent, and the program starts again with a sound
// backup. PLIXOR_COUPURES sets the number of kills (a few by default; `make soak` runs
// 200), PLIXOR_GRAINE the random seed.
#include "controlesbase.h"
#include "lancementcaisse.h"
#include "testfolders.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int nombreCoupures() {
    const int demande = qEnvironmentVariableIntValue("PLIXOR_COUPURES");
    return demande > 0 ? demande : 4;
}

unsigned graine() {
    bool lue = false;
    const unsigned demandee = qEnvironmentVariable("PLIXOR_GRAINE").toUInt(&lue);
    return lue ? demandee : std::random_device()();
}

struct Cumul {
    QList<qint64> lignes;
    int factures = 0;
    int lettrages = 0;

    void ajouter(const Rapports& rapports) {
        lignes += rapports.lignesGardees();
        factures += static_cast<int>(rapports.factures.size());
        lettrages += static_cast<int>(rapports.lettrages.size());
    }
};

class CoupureTest : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(CoupureTest, EveryKeptWriteSurvivesAKill) {
    const unsigned depart = graine();
    SCOPED_TRACE(testing::Message() << "PLIXOR_GRAINE=" << depart);
    std::mt19937 hasard(depart);
    TestFolders dossiers;
    const QString chemin = dossiers.programme().defaultDatabasePath();
    const QString mode = QString::fromLatin1(GetParam());
    Cumul cumul;
    for (int coupure = 1; coupure <= nombreCoupures(); ++coupure) {
        SCOPED_TRACE(testing::Message() << "coupure " << coupure);
        const Rapports rapports = tuerAuHasard(mode, dossiers, hasard);
        cumul.ajouter(rapports);
        if (LectureBase base(chemin); !base.tables()) {
            ASSERT_TRUE(cumul.lignes.isEmpty()) << "database gone";
        } else {
            ASSERT_EQ(base.integrite(), QStringLiteral("ok"));
            const QStringList fautes = base.lignesManquantes(cumul.lignes) + base.fautesFactures() +
                                       base.fautesTicketsEntiers() + base.fautesLettrages() +
                                       base.fautesLettragesEntiers() +
                                       base.fautesRapports(rapports);
            ASSERT_TRUE(fautes.isEmpty()) << fautes.join(QLatin1Char('\n')).toStdString();
        }
        const QStringList demarrage = fautesDemarrage(dossiers);
        ASSERT_TRUE(demarrage.isEmpty()) << demarrage.join(QLatin1Char('\n')).toStdString();
    }
    std::printf("%d coupures : %lld lignes, %d factures, %d lettrages gardés\n", nombreCoupures(),
                static_cast<long long>(cumul.lignes.size()), cumul.factures, cumul.lettrages);
    EXPECT_FALSE(cumul.lignes.isEmpty());
    if (mode != QStringLiteral("sonner")) {
        EXPECT_GT(cumul.factures, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Caisse, CoupureTest, testing::Values("sonner", "facturer", "lettrer"));
