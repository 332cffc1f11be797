// The shop database on PostgreSQL: the "database" setting read as a URI, the schema made on
// an empty database and kept, and the journal written to the same texts as on SQLite. The
// tests of a server run in the postgresql.* variant, on the tests' own cluster.
#include "core/adressebase.h"
#include "core/contexteapplication.h"
#include "core/dialecte.h"
#include "core/lecturebrute.h"
#include "core/operations.h"
#include "core/shopdatabase.h"
#include "grappeessai.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <gtest/gtest.h>

namespace {

struct CasAdresse {
    const char* reglage;
    bool postgresql;
    const char* refus; // a word of the message, empty when the URI is accepted
    const char* hote;
    int port;
    const char* base;
    const char* utilisateur;
};

class PostgreSQL : public testing::Test {
protected:
    void SetUp() override {
        if (serveurEssai().isEmpty())
            GTEST_SKIP() << "sur PostgreSQL seulement : variante postgresql.*";
    }
};

// The journal's data of every entry after the opening seal, in order.
QStringList donneesJournal(const QSqlDatabase& base) {
    QStringList donnees;
    QSqlQuery requete(base);
    EXPECT_TRUE(requete.exec(QStringLiteral("SELECT donnees FROM JOURNAL ORDER BY sequence")));
    while (requete.next())
        donnees.append(requete.value(0).toString());
    return donnees;
}

// Sale lines whose amounts and texts are the hard ones to give back unchanged.
void sonnerLignesDifficiles(ContexteApplication& contexte) {
    contexte.DateTicket = QDateTime(QDate(2005, 3, 15), QTime(10, 23, 45));
    const double montants[] = {-38.85, -(0.1 + 0.2), -1e-7, -123456789.015625, -1.0 / 3};
    const QString textes[] = {QStringLiteral("Entrecôte d'Aubrac\r\n1,5 kg = 38,85 € ht"),
                              QStringLiteral("a\"b\\c\nd\te€é 🐄"), QStringLiteral(""),
                              QStringLiteral("Tête de veau"), QStringLiteral("x")};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(AjouterOperation(contexte, 12, montants[i], QStringLiteral("CB"), textes[i],
                                     tauxReduit, i == 1 ? QStringLiteral("FR1") : QString())
                        .reussi());
}

} // namespace

TEST(AdresseBase, AUriIsReadAndAPathIsLeftToSqlite) {
    const CasAdresse cas[] = {
        {"postgresql://boucher@127.0.0.1:5433/boutique", true, "", "127.0.0.1", 5433, "boutique",
         "boucher"},
        {"postgres://serveur.local/boutique", true, "", "serveur.local", 5432, "boutique", ""},
        {"postgresql://boucher:secret@serveur/boutique", true, "pgpass", "", 0, "", ""},
        {"postgresql://serveur/boutique?password=secret", true, "PGPASSWORD", "", 0, "", ""},
        {"postgresql://serveur/boutique?sslmode=disable", true, "options", "", 0, "", ""},
        {"postgresql://serveur/", true, "la base", "", 0, "", ""},
        {"postgresql:///boutique", true, "le serveur", "", 0, "", ""},
        {"/opt/plixor-boucherie/plixor_boucherie.mdb", false, "", "", 0, "", ""},
        {"postgresql.mdb", false, "", "", 0, "", ""},
    };
    for (const CasAdresse& c : cas) {
        SCOPED_TRACE(c.reglage);
        const QString reglage = QString::fromUtf8(c.reglage);
        ASSERT_EQ(estAdressePostgresql(reglage), c.postgresql);
        if (!c.postgresql)
            continue;
        const Resultat<AdressePostgresql> adresse = lireAdressePostgresql(reglage);
        ASSERT_EQ(adresse.reussi(), *c.refus == '\0') << adresse.erreur.toStdString();
        if (!adresse.reussi()) {
            EXPECT_TRUE(adresse.erreur.contains(QString::fromUtf8(c.refus)))
                << adresse.erreur.toStdString();
            EXPECT_FALSE(adresse.erreur.contains(QStringLiteral("secret")));
            continue;
        }
        EXPECT_EQ(adresse.valeur.hote, QString::fromUtf8(c.hote));
        EXPECT_EQ(adresse.valeur.port, c.port);
        EXPECT_EQ(adresse.valeur.base, QString::fromUtf8(c.base));
        EXPECT_EQ(adresse.valeur.utilisateur, QString::fromUtf8(c.utilisateur));
    }
}

// The password is refused before any connection; a server that does not answer is named.
TEST(AdresseBase, APasswordOrAServerThatDoesNotAnswerIsAClearError) {
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    const QString motDePasse =
        contexte.ouvrirBaseDonnees(QStringLiteral("postgresql://boucher:secret@127.0.0.1:1/b"));
    EXPECT_TRUE(motDePasse.contains(QStringLiteral("~/.pgpass"))) << motDePasse.toStdString();
    EXPECT_TRUE(motDePasse.contains(QStringLiteral("PGPASSFILE")));
    EXPECT_TRUE(motDePasse.contains(QStringLiteral("PGPASSWORD")));
    const QString muet = contexte.ouvrirBaseDonnees(QStringLiteral("postgresql://a@127.0.0.1:1/b"));
    EXPECT_TRUE(muet.startsWith(QStringLiteral("Connexion impossible à la base « "
                                               "postgresql://a@127.0.0.1:1/b » : ")))
        << muet.toStdString();
    EXPECT_FALSE(contexte.BaseDonnees.isOpen());
}

TEST_F(PostgreSQL, AnEmptyDatabaseGetsTheSchemaAndKeepsItsVersion) {
    TestFolders dossiers;
    {
        ContexteApplication contexte{dossiers.programme()};
        ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
        QSqlDatabase& base = contexte.BaseDonnees;
        EXPECT_EQ(dialecte(base).lireVersion(base), versionSchema);
        for (const char* table : {"OPERATIONS", "CONSOMMATIONS", "CLIENTS", "FACTURES", "PAIEMENTS",
                                  "FACTURES_TVA", "CLIENTS_FACTURATION"})
            EXPECT_EQ(
                valeurSql(base, QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
                    .toInt(),
                0)
                << table;
        EXPECT_EQ(valeurSql(base, QStringLiteral("SELECT data_type FROM information_schema.columns "
                                                 "WHERE table_name = 'operations' AND "
                                                 "column_name = 'prix'")),
                  QStringLiteral("double precision"));
        ASSERT_TRUE(
            AjouterOperation(contexte, 3, -12.5, QString(), QStringLiteral("Steak"), tauxReduit)
                .reussi());
        EXPECT_EQ(contexte.LignesAjoutees, QList<qint64>{1});
    }
    ContexteApplication rouverte{dossiers.programme()};
    ASSERT_EQ(rouverte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    QSqlDatabase& base = rouverte.BaseDonnees;
    EXPECT_EQ(dialecte(base).lireVersion(base), versionSchema);
    EXPECT_EQ(valeurSql(base, QStringLiteral("SELECT count(*) FROM VERSION_SCHEMA")).toInt(), 1);
    EXPECT_EQ(valeurSql(base, QStringLiteral("SELECT libelle FROM OPERATIONS")),
              QStringLiteral("Steak"));
    // The opening seal and the sale: the schema was not made a second time.
    EXPECT_EQ(donneesJournal(base).size(), 2);
}

// The same rows give the journal the same texts, byte for byte, on either engine, and its
// raw reader gives the driver's values on PostgreSQL as on SQLite.
TEST_F(PostgreSQL, TheJournalWritesTheSameTextsAsOnSqlite) {
    TestFolders dossiers;
    ContexteApplication sqlite{dossiers.programme()};
    ContexteApplication postgresql{dossiers.programme()};
    ASSERT_EQ(sqlite.ouvrirBaseDonnees(dossiers.programme().defaultDatabasePath()), QString());
    ASSERT_EQ(postgresql.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    sonnerLignesDifficiles(sqlite);
    sonnerLignesDifficiles(postgresql);
    const QStringList attendues = donneesJournal(sqlite.BaseDonnees);
    ASSERT_EQ(attendues.size(), 6);
    EXPECT_EQ(donneesJournal(postgresql.BaseDonnees), attendues);

    for (ContexteApplication* contexte : {&sqlite, &postgresql}) {
        QList<QVariantList> lignes;
        QSqlQuery requete(contexte->BaseDonnees);
        ASSERT_TRUE(requete.exec(QStringLiteral("SELECT * FROM OPERATIONS ORDER BY id")));
        while (requete.next())
            lignes.append({requete.value(3), requete.value(5)});
        requete.finish();
        LectureBrute lecture(contexte->BaseDonnees,
                             QStringLiteral("SELECT * FROM OPERATIONS ORDER BY id"),
                             QStringLiteral("OPERATIONS"));
        for (const QVariantList& ligne : lignes) {
            ASSERT_TRUE(lecture.suivante()) << lecture.erreur().toStdString();
            EXPECT_EQ(lecture.nom(0), QByteArrayView("id"));
            EXPECT_EQ(lecture.type(3), LectureBrute::Type::reel);
            EXPECT_EQ(lecture.reel(3), ligne[0].toDouble());
            EXPECT_EQ(lecture.texte(5), ligne[1].toString().toUtf8());
        }
        EXPECT_FALSE(lecture.suivante());
        EXPECT_TRUE(lecture.erreur().isEmpty()) << lecture.erreur().toStdString();
    }
}
