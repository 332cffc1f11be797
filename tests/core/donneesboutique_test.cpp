/*
 * Tests reading, writing and checking the shop's legal data kept in the "boutique" section of the
 * settings file, and the client billing identity kept in the database. Shop data written with
 * ecrireDonneesBoutique is checked both key by key through ParametreINI and in full through
 * lireDonneesBoutique. erreurDonneesBoutique and erreurIdentiteClient return an empty string for
 * valid data, or a message naming the first faulty number.
 */
#include "core/contexteapplication.h"
#include "core/donneesboutique.h"
#include "core/identiteclient.h"
#include "core/parametreini.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <gtest/gtest.h>

namespace {

// The same settings file name is given to the shop data functions and to the raw ParametreINI
// reads.
const QString store = QStringLiteral("plixor_boucherie.ini");

// Gives a shop whose SIRET, VAT number and IBAN all pass erreurDonneesBoutique, so each test can
// change one field and see only that field's error.
DonneesBoutique boutiqueComplete() {
    DonneesBoutique b;
    b.raisonSociale = QStringLiteral("Boucherie Lemaître");
    b.adresse = QStringLiteral("3 place du Marché");
    b.codePostal = QStringLiteral("69002");
    b.ville = QStringLiteral("Lyon");
    b.siret = QStringLiteral("732 829 320 00074");
    b.tvaIntracom = QStringLiteral("FR44732829320");
    b.formeJuridique = QStringLiteral("SARL");
    b.capital = QStringLiteral("8 000 €");
    b.rcs = QStringLiteral("Lyon B 732 829 320");
    b.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    b.conditionsPaiement = QStringLiteral("à 30 jours fin de mois");
    b.escompte = QStringLiteral("Escompte de 1 % pour paiement à 8 jours.");
    b.tauxPenalites = QStringLiteral("10 %");
    b.tvaSurDebits = true;
    b.mentionsEnPied = true;
    return b;
}

} // namespace

// Missing keys read as defaults: country FR, the no-discount sentence, empty numbers and both
// flags false. Empty numbers are not reported as errors.
TEST(DonneesBoutique, AnEmptySectionReadsAsTheDefaults) {
    TestFolders dossiers;
    const DonneesBoutique lue = lireDonneesBoutique(store, dossiers.programme());
    EXPECT_EQ(lue.pays, QStringLiteral("FR"));
    EXPECT_EQ(lue.escompte, QStringLiteral("Pas d'escompte pour paiement anticipé."));
    EXPECT_TRUE(lue.siret.isEmpty());
    EXPECT_FALSE(lue.tvaSurDebits);
    EXPECT_FALSE(lue.mentionsEnPied);
    // With no penalty rate set, the sentence falls back to three times the legal interest rate,
    // plus the 40 € recovery fee.
    EXPECT_EQ(lue.phrasePenalites(),
              QStringLiteral("En cas de retard de paiement, des pénalités au taux de trois fois "
                             "le taux d'intérêt légal sont exigibles, ainsi qu'une indemnité "
                             "forfaitaire pour frais de recouvrement de 40 €."));
    EXPECT_EQ(erreurDonneesBoutique(lue), QString());
}

TEST(DonneesBoutique, EveryFieldGoesRoundTheSettingsFileUnderItsKey) {
    TestFolders dossiers;
    const DonneesBoutique ecrite = boutiqueComplete();
    ecrireDonneesBoutique(ecrite, store, dossiers.programme());
    // Reads one raw key from the "boutique" section, with an empty default.
    const auto cle = [&](const char* nom) {
        return ParametreINI(QStringLiteral("boutique"), QString::fromUtf8(nom), QString(), store,
                            Lire, dossiers.programme());
    };
    EXPECT_EQ(cle("raison sociale"), ecrite.raisonSociale);
    EXPECT_EQ(cle("tva intracommunautaire"), ecrite.tvaIntracom);
    EXPECT_EQ(cle("conditions de paiement"), ecrite.conditionsPaiement);
    // Booleans are stored as "oui". The country is written even though boutiqueComplete left it at
    // its default.
    EXPECT_EQ(cle("tva sur les debits"), QStringLiteral("oui"));
    EXPECT_EQ(cle("pays"), QStringLiteral("FR"));

    const DonneesBoutique lue = lireDonneesBoutique(store, dossiers.programme());
    EXPECT_EQ(lue.raisonSociale, ecrite.raisonSociale);
    EXPECT_EQ(lue.adresse, ecrite.adresse);
    EXPECT_EQ(lue.codePostal, ecrite.codePostal);
    EXPECT_EQ(lue.ville, ecrite.ville);
    EXPECT_EQ(lue.siret, ecrite.siret);
    // The SIREN is the SIRET's first nine digits, with spaces removed.
    EXPECT_EQ(lue.siren(), QStringLiteral("732829320"));
    EXPECT_EQ(lue.formeJuridique, ecrite.formeJuridique);
    EXPECT_EQ(lue.capital, ecrite.capital);
    EXPECT_EQ(lue.rcs, ecrite.rcs);
    EXPECT_EQ(lue.iban, ecrite.iban);
    EXPECT_EQ(lue.escompte, ecrite.escompte);
    EXPECT_EQ(lue.tauxPenalites, ecrite.tauxPenalites);
    EXPECT_TRUE(lue.tvaSurDebits);
    EXPECT_TRUE(lue.mentionsEnPied);
    EXPECT_EQ(erreurDonneesBoutique(lue), QString());
}

TEST(DonneesBoutique, AWrongNumberIsNamed) {
    DonneesBoutique b = boutiqueComplete();
    // Changing only the last digit makes the SIRET fail its check, and the message quotes the
    // value as entered.
    b.siret = QStringLiteral("73282932000075");
    EXPECT_TRUE(erreurDonneesBoutique(b).startsWith(QStringLiteral("Le SIRET « 73282932000075 »")));
    b = boutiqueComplete();
    b.tvaIntracom = QStringLiteral("FR45732829320");
    EXPECT_TRUE(erreurDonneesBoutique(b).startsWith(
        QStringLiteral("Le numéro de TVA intracommunautaire « FR45732829320 »")));
    b = boutiqueComplete();
    // This VAT number passes on its own (IdentiteClient accepts it below), but it carries SIREN
    // 404833048 rather than the SIRET's 732829320, so the mismatch message is returned.
    b.tvaIntracom = QStringLiteral("FR83404833048");
    EXPECT_EQ(
        erreurDonneesBoutique(b),
        QStringLiteral("Le numéro de TVA intracommunautaire ne porte pas le SIREN du SIRET."));
    b = boutiqueComplete();
    // Changing the IBAN's last digit must make it fail.
    b.iban = QStringLiteral("FR7630006000011234567890188");
    EXPECT_TRUE(erreurDonneesBoutique(b).startsWith(QStringLiteral("L'IBAN")));
}

// A client's data are kept without spaces, read back, replaced, and gone once all emptied.
TEST(IdentiteClient, StoredReadReplacedAndRemoved) {
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ASSERT_EQ(contexte.ouvrirBaseDonnees(dossiers.baseDonnees()), QString());
    QSqlDatabase& base = contexte.BaseDonnees;
    // A client with no stored identity reads back empty.
    EXPECT_TRUE(lireIdentiteClient(base, 7).estVide());

    const IdentiteClient identite{QStringLiteral("404 833 048"), QStringLiteral("FR83404833048"),
                                  QStringLiteral("Cuisine centrale\r\n8 rue du Port")};
    EXPECT_EQ(erreurIdentiteClient(identite), QString());
    ASSERT_EQ(enregistrerIdentiteClient(base, 7, identite), QString());
    IdentiteClient lue = lireIdentiteClient(base, 7);
    // The SIREN is stored without its spaces, while the delivery text keeps its CRLF as entered.
    EXPECT_EQ(lue.siren, QStringLiteral("404833048"));
    EXPECT_EQ(lue.tvaIntracom, QStringLiteral("FR83404833048"));
    EXPECT_EQ(lue.livraison, identite.livraison);

    // Saving again replaces the row. An empty VAT number is stored as SQL NULL, not as an empty
    // string.
    ASSERT_EQ(enregistrerIdentiteClient(base, 7, {QStringLiteral("404833048"), {}, {}}), QString());
    lue = lireIdentiteClient(base, 7);
    EXPECT_EQ(lue.siren, QStringLiteral("404833048"));
    EXPECT_TRUE(lue.tvaIntracom.isEmpty());
    EXPECT_TRUE(
        valeurSql(base, QStringLiteral("SELECT tvaintracom FROM CLIENTS_FACTURATION")).isNull());

    // An all-empty identity deletes the client's row instead of storing blanks.
    ASSERT_EQ(enregistrerIdentiteClient(base, 7, {}), QString());
    EXPECT_EQ(valeurSql(base, QStringLiteral("SELECT count(*) FROM CLIENTS_FACTURATION")).toInt(),
              0);
}

TEST(IdentiteClient, AWrongSirenOrVatNumberIsNamed) {
    EXPECT_TRUE(erreurIdentiteClient({QStringLiteral("404833049"), {}, {}})
                    .startsWith(QStringLiteral("Le SIREN « 404833049 »")));
    EXPECT_TRUE(erreurIdentiteClient({{}, QStringLiteral("FR84404833048"), {}})
                    .startsWith(QStringLiteral("Le numéro de TVA intracommunautaire")));
    // Both numbers pass on their own, but the VAT number carries another SIREN. For a client the
    // message ends at "du SIREN", with no mention of a SIRET.
    EXPECT_EQ(
        erreurIdentiteClient({QStringLiteral("732829320"), QStringLiteral("FR83404833048"), {}}),
        QStringLiteral("Le numéro de TVA intracommunautaire ne porte pas le SIREN."));
}
