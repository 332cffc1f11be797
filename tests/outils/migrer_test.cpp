// plixor_outils migrer: a shop's SQLite database copied into an empty PostgreSQL database
// of the tests' cluster (variant postgresql.*), which the program then opens and writes.
#include "core/contexteapplication.h"
#include "core/operations.h"
#include "grappeessai.h"
#include "journal/verificationjournal.h"
#include "lancementoutils.h"
#include "sqlessai.h"

#include <QUrl>

namespace {

// Row counts of these tables are taken before the copy and compared after it.
const char* const tables[] = {"OPERATIONS",   "CONSOMMATIONS", "CLIENTS", "FACTURES",
                              "FACTURES_TVA", "PAIEMENTS",     "JOURNAL", "CLIENTS_FACTURATION"};

class Migration : public BaseVendue {
protected:
    void SetUp() override {
        // The test runs only when a PostgreSQL test server is configured.
        if (serveurEssai().isEmpty())
            GTEST_SKIP() << "sur PostgreSQL seulement : variante postgresql.*";
        BaseVendue::SetUp();
        ContexteApplication contexte(m_dossiers.programme());
        ASSERT_EQ(contexte.ouvrirBaseDonnees(m_chemin), QString());
        contexte.DateTicket = QDateTime(QDate(2026, 12, 13), QTime(11, 0));
        // These prices have no exact binary form, and -(0.1 + 0.2) is not even exactly -0.3. The
        // copy must carry them unchanged.
        for (const double prix : {-0.1, -(0.1 + 0.2), -1234.56})
            ASSERT_TRUE(AjouterOperation(contexte, 2, prix, QStringLiteral("CB"),
                                         QStringLiteral("Tête de veau\r\n1 kg"), tauxReduit)
                            .reussi());
        // Client 2 is inserted before client 1, so row order can be checked after the copy. The
        // catalogue insert relies on the table's column order.
        for (const char* sql : {"INSERT INTO CLIENTS (numero, nom) VALUES (2, 'Bistrot Léon')",
                                "INSERT INTO CLIENTS (numero, nom) VALUES (1, 'Cantine')",
                                "INSERT INTO CONSOMMATIONS VALUES (7, 'Bœuf', 'Steak', 12.5, "
                                "5.5, 'kg')"})
            executerSql(contexte.BaseDonnees, QString::fromUtf8(sql));
        for (const char* table : tables)
            m_comptes.append(
                valeurSql(contexte.BaseDonnees,
                          QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
                    .toLongLong());
    }

    QList<qint64> m_comptes;
};

} // namespace

TEST_F(Migration, CopiesEveryRowThenTheProgramWritesOnAndANonEmptyTargetIsRefused) {
    const QString cible = m_dossiers.baseDonnees();
    // The target comes first, then the source.
    const Execution copie = lancerOutils({QStringLiteral("migrer"), cible, m_chemin});
    ASSERT_EQ(copie.code, 0) << copie.erreurs.toStdString();
    EXPECT_TRUE(copie.sortie.contains(QStringLiteral("Journal intègre")));

    {
        ContexteApplication contexte(m_dossiers.programme());
        ASSERT_EQ(contexte.ouvrirBaseDonnees(cible), QString());
        QSqlDatabase& base = contexte.BaseDonnees;
        for (int i = 0; i < int(std::size(tables)); ++i)
            EXPECT_EQ(
                valeurSql(base,
                          QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tables[i])))
                    .toLongLong(),
                m_comptes[i])
                << tables[i];
        EXPECT_EQ(valeurSql(base, QStringLiteral("SELECT nom FROM CLIENTS ORDER BY rowid")),
                  QStringLiteral("Bistrot Léon"));
        ASSERT_TRUE(
            AjouterOperation(contexte, 3, -2, QString(), QStringLiteral("après"), tauxReduit)
                .reussi());
        // BaseVendue wrote one line and SetUp wrote three more, so the next id after the copy must
        // be m_ligne + 4.
        EXPECT_EQ(contexte.LignesAjoutees, QList<qint64>{m_ligne + 4});
        EXPECT_TRUE(verifierJournal(base, std::nullopt).integre);
    }

    // The target now holds rows, so a second copy is refused with code 2.
    const Execution refus = lancerOutils({QStringLiteral("migrer"), cible, m_chemin});
    EXPECT_EQ(refus.code, 2);
    EXPECT_TRUE(refus.erreurs.contains(QStringLiteral("n'est pas vide")))
        << refus.erreurs.toStdString();
    QUrl avecMotDePasse(cible);
    // A password given in the URL is refused, and the message points to the password file instead.
    avecMotDePasse.setPassword(QStringLiteral("secret"));
    const Execution secret =
        lancerOutils({QStringLiteral("migrer"), avecMotDePasse.toString(), m_chemin});
    EXPECT_EQ(secret.code, 2);
    EXPECT_TRUE(secret.erreurs.contains(QStringLiteral("~/.pgpass")))
        << secret.erreurs.toStdString();
}
