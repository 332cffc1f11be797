#include "core/lecturebrute.h"
#include "core/textecanonique.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

const QString texteDifficile = QStringLiteral("a\"b\\c\nd\re\x01" "f\x7fg €é");

struct Cas {
    QVariant valeur;
    const char* attendu;
};

const Cas cas[] = {
    {QVariant(), "null"},
    {QVariant(qlonglong(42)), "42"},
    {QVariant(5.0), "5.0"},
    {QVariant(-38.85), "-38.85"},
    {QVariant(0.1 + 0.2), "0.30000000000000004"},
    {QVariant(1e20), "1e+20"},
    {QVariant(QStringLiteral("5")), "\"5\""},
    {QVariant(texteDifficile), "\"a\\\"b\\\\c\\nd\\re\\u0001f\\u007fg €é\""},
};

} // namespace

TEST(TexteCanonique, EachValueHasOneTextThatReadsBack) {
    Enregistrement ligne{QStringLiteral("OPERATIONS"), {}};
    for (const auto& [valeur, attendu] : cas) {
        EXPECT_EQ(valeurCanonique(valeur), QString::fromUtf8(attendu)) << attendu;
        ligne.champs.append({QStringLiteral("c%1").arg(ligne.champs.size()), valeur});
    }
    const auto relue = lireEnregistrements(texteCanonique(ligne));
    ASSERT_TRUE(relue.has_value());
    ASSERT_EQ(relue->size(), 1);
    for (qsizetype i = 0; i < ligne.champs.size(); ++i)
        EXPECT_EQ(valeurCanonique(relue->first().champs[i].second),
                  valeurCanonique(ligne.champs[i].second));
}

// The engine's own values read raw give the driver's values, text for text.
TEST(LectureBrute, GivesTheDriversValues) {
    QSqlDatabase base =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("brute"));
    base.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(base.open());
    QSqlQuery requete(base);
    ASSERT_TRUE(requete.exec(QStringLiteral("CREATE TABLE T (a, b, c, d)")));
    requete.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?)"));
    for (const QVariant& valeur :
         {QVariant(qlonglong(7)), QVariant(-38.85), QVariant(texteDifficile), QVariant()})
        requete.addBindValue(valeur);
    ASSERT_TRUE(requete.exec());
    ASSERT_TRUE(requete.exec(QStringLiteral("SELECT * FROM T")) && requete.next());
    {
        LectureBrute lecture(base, QStringLiteral("SELECT * FROM T"));
        ASSERT_TRUE(lecture.suivante()) << lecture.erreur().toStdString();
        ASSERT_EQ(lecture.colonnes(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(valeurCanonique(lecture.valeur(i)), valeurCanonique(requete.value(i)));
        EXPECT_EQ(lecture.texte(2), texteDifficile.toUtf8());
        EXPECT_EQ(lecture.nom(3), QByteArrayView("d"));
        EXPECT_FALSE(lecture.suivante());
        EXPECT_TRUE(lecture.erreur().isEmpty());
        LectureBrute fautive(base, QStringLiteral("SELECT * FROM absente"));
        EXPECT_FALSE(fautive.suivante());
        EXPECT_TRUE(fautive.erreur().contains(QStringLiteral("absente")));
    }
    requete.finish();
    base.close();
}
