/*
 * Tests ParametreINI on a settings file in temporary folders. The fixture reads and writes through
 * it with a fixed store name and the temporary program location, and fills or inspects the file
 * directly. The cases cover how reads fall back to defaults, how names match, how text is encoded,
 * and how writes keep the rest of the file and its mode.
 */
#include "core/parametreini.h"
#include "testfolders.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>

namespace {

class ParametreIniTest : public testing::Test {
protected:
    // The mode defaults to Lire, which the tests show reads without creating the file.
    QString lire(const QString& section, const QString& cle, const QString& defaut,
                 qint16 mode = Lire) {
        return ParametreINI(section, cle, defaut, store, mode, dossiers.programme());
    }
    void ecrire(const QString& section, const QString& cle, const QString& valeur) {
        ParametreINI(section, cle, valeur, store, Ecrire, dossiers.programme());
    }
    QByteArray contenu() const {
        QFile fichier(dossiers.settingsFile());
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    // The file's lines with the empty ones dropped, for comparing the whole layout.
    QList<QByteArray> lignes() const {
        QList<QByteArray> resultat;
        for (const QByteArray& ligne : contenu().split('\n'))
            if (!ligne.isEmpty())
                resultat.append(ligne);
        return resultat;
    }
    void remplir(const QByteArray& texte) const {
        QFile fichier(dossiers.settingsFile());
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(texte);
    }

    TestFolders dossiers;
    const QString store = QStringLiteral("plixor_boucherie.ini");
    const QString system = QStringLiteral("system");
    const QString nombre = QStringLiteral("sauvegardes nombre");
};

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TEST_F(ParametreIniTest, StoreNamesResolve) {
    const ProgramLocation programme = dossiers.programme();
    // A bare store name resolves to the settings file, an empty one to plixor_boucherie.ini in the
    // program folder, and an absolute path stays as given.
    EXPECT_EQ(cheminParametres(store, programme), dossiers.settingsFile());
    EXPECT_EQ(cheminParametres(QString(), programme),
              QDir(dossiers.programFolder()).filePath(QStringLiteral("plixor_boucherie.ini")));
    EXPECT_EQ(cheminParametres(QStringLiteral("/tmp/x/imprimer.ini"), programme),
              QStringLiteral("/tmp/x/imprimer.ini"));
}

TEST_F(ParametreIniTest, ModeOneReadsWithoutWritingModeTwoKeepsTheDefault) {
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30")), QStringLiteral("30"));
    EXPECT_FALSE(QFile::exists(dossiers.settingsFile()));

    // LireEtGarderDefaut writes the default when the key is missing, creating the file and the
    // section; even an empty default leaves a "vide=" line.
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30"), LireEtGarderDefaut), QStringLiteral("30"));
    EXPECT_EQ(contenu(), QByteArray("[system]\nsauvegardes nombre=30\n"));

    EXPECT_EQ(lire(system, QStringLiteral("vide"), QString(), LireEtGarderDefaut), QString());
    EXPECT_TRUE(contenu().contains("vide=\n"));
}

TEST_F(ParametreIniTest, EmptyStoredTextBehavesAsMissing) {
    remplir("[system]\nsauvegardes nombre=\n");
    // An empty stored value reads as missing, and the keeping mode replaces it with the default.
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30")), QStringLiteral("30"));
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30"), LireEtGarderDefaut), QStringLiteral("30"));
    EXPECT_EQ(contenu(), QByteArray("[system]\nsauvegardes nombre=30\n"));
}

TEST_F(ParametreIniTest, NamesMatchWithoutRegardToCaseValuesKeepTheirs) {
    remplir("[Code Bete]\nBoeuf=FR123\n[SYSTEM]\ndatabase=/A/B.MDB\n");
    EXPECT_EQ(lire(QStringLiteral("CODE BETE"), QStringLiteral("BOEUF"), QString()),
              QStringLiteral("FR123"));
    EXPECT_EQ(
        lire(system, QStringLiteral("Database"), QStringLiteral("/a/b.mdb"), LireEtGarderDefaut),
        QStringLiteral("/A/B.MDB"));
    ecrire(QStringLiteral("code bete"), QStringLiteral("boeuf"), QStringLiteral("FR999"));
    const QList<QByteArray> attendu{"[Code Bete]", "Boeuf=FR999", "[SYSTEM]", "database=/A/B.MDB"};
    EXPECT_EQ(lignes(), attendu);
}

TEST_F(ParametreIniTest, AccentedFamilyNamesReadBackExactly) {
    ecrire(QStringLiteral("Code Bete"), s("Agneau épaule"), s("FRÉ-42"));
    EXPECT_EQ(lire(QStringLiteral("Code Bete"), s("AGNEAU ÉPAULE"), QString()), s("FRÉ-42"));
    // The accented name and value are written to the file as UTF-8.
    EXPECT_TRUE(contenu().contains("Agneau \xC3\xA9paule=FR\xC3\x89-42"));
}

TEST_F(ParametreIniTest, AFileInAnEightBitCodePageStillReads) {
    remplir("[Code Bete]\nVolaille=B\xE9"
            "b\xE9\n");
    // A byte that is not valid UTF-8 is read through an eight-bit code page, giving the accented
    // name back.
    EXPECT_EQ(lire(QStringLiteral("Code Bete"), QStringLiteral("Volaille"), QString()), s("Bébé"));
}

TEST_F(ParametreIniTest, NumbersAndLongValues) {
    ecrire(system, QStringLiteral("sauvegardes numero"), QStringLiteral(" 7"));
    // The leading space of the value is written as given.
    EXPECT_TRUE(contenu().contains("sauvegardes numero= 7\n"));
    const QString long700(700, QLatin1Char('x'));
    ecrire(system, QStringLiteral("long"), long700);
    // Of the 700 characters written, 589 read back.
    EXPECT_EQ(lire(system, QStringLiteral("long"), QString()).size(), 589);
}

TEST_F(ParametreIniTest, LineBreaksCannotForgeKeys) {
    // The CR LF pairs inside the value must not start a section and key b in the file, so b stays
    // missing.
    ecrire(system, QStringLiteral("a"), QStringLiteral("x\r\n[system]\r\nb=y"));
    EXPECT_EQ(lire(system, QStringLiteral("b"), QStringLiteral("absent")),
              QStringLiteral("absent"));
}

TEST_F(ParametreIniTest, GarbledFileReadsAsMissingKeys) {
    remplir(QByteArray("\x00\xff\xfe[[[=\n==\x01\x02", 13));
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30")), QStringLiteral("30"));
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30"), LireEtGarderDefaut), QStringLiteral("30"));
    // The keeping read above stored 30, so the default "?" is no longer used.
    EXPECT_EQ(lire(system, nombre, QStringLiteral("?")), QStringLiteral("30"));
}

TEST_F(ParametreIniTest, ReadOnlyFileOrFolderIgnoresWritesButStillReads) {
    remplir("[system]\nsauvegardes nombre=5\n");
    QFile::setPermissions(dossiers.settingsFile(), QFileDevice::ReadOwner);
    ecrire(system, nombre, QStringLiteral("9"));
    // With the file read-only, the write of 9 is dropped and 5 still reads.
    EXPECT_EQ(lire(system, nombre, QStringLiteral("30")), QStringLiteral("5"));

    // A read-only folder also drops the write of a new key; write rights are given back afterwards
    // so the folder can be removed.
    QFile::setPermissions(dossiers.windowsFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ecrire(system, QStringLiteral("autre"), QStringLiteral("1"));
    EXPECT_EQ(lire(system, QStringLiteral("autre"), QStringLiteral("0")), QStringLiteral("0"));
    QFile::setPermissions(dossiers.windowsFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ParametreIniTest, WriteKeepsTheOtherKeysAndLeavesNoTemporaryFile) {
    remplir("[system]\nsauvegardes nombre=5\n");
    ecrire(system, QStringLiteral("database"), QStringLiteral("/x.mdb"));
    const QStringList restes = QDir(dossiers.windowsFolder()).entryList(QDir::Files | QDir::Hidden);
    // Only the settings file is left in the folder, hidden files included.
    EXPECT_EQ(restes, QStringList{QStringLiteral("plixor_boucherie.ini")});
    EXPECT_EQ(lire(system, nombre, QString()), QStringLiteral("5"));
}

TEST_F(ParametreIniTest, ANewFileIsGroupWritableAndARewrittenOneKeepsItsMode) {
    const auto mode = [this] {
        // The mask keeps the owner, group and others bits and leaves out Qt's user bits, which
        // follow whoever runs the test.
        return QFile::permissions(dossiers.settingsFile()) & 0x7077;
    }; // owner, group, others
    ecrire(system, nombre, QStringLiteral("5"));
    // A new file gets read and write for owner and group and read for others; once its mode is
    // narrowed to the owner, a rewrite keeps that mode.
    EXPECT_EQ(mode(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                          QFile::ReadOther);
    QFile::setPermissions(dossiers.settingsFile(), QFile::ReadOwner | QFile::WriteOwner);
    ecrire(system, nombre, QStringLiteral("6"));
    EXPECT_EQ(mode(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(lire(system, nombre, QString()), QStringLiteral("6"));
}
