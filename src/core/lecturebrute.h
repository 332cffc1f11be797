#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3_stmt;
class LectureQt;

// The rows of one statement read straight from the engine, texts as the UTF-8 bytes
// stored. The journal's check reads millions of rows, which the driver would turn one by
// one into UTF-16 texts inside variants: an SQLite database is read by the engine itself,
// any other through the driver, row by row, to the same values and bytes.
class LectureBrute {
public:
    enum class Type { entier, reel, texte, nul };

    // `table` names the table the statement reads whole, whose column names are then
    // spelt as the schema writes them.
    LectureBrute(const QSqlDatabase& base, const QString& sql, const QString& table = QString());
    ~LectureBrute();
    LectureBrute(const LectureBrute&) = delete;
    LectureBrute& operator=(const LectureBrute&) = delete;

    // Steps to the next row: false at the end, or on a fault that erreur() then names.
    bool suivante();
    const QString& erreur() const { return m_erreur; }

    int colonnes() const;
    QByteArrayView nom(int colonne) const;
    Type type(int colonne) const;
    qint64 entier(int colonne) const;
    double reel(int colonne) const;
    // Valid until the next step.
    QByteArrayView texte(int colonne) const;
    // The value as the driver would give it.
    QVariant valeur(int colonne) const;

private:
    sqlite3_stmt* m_requete = nullptr;
    std::unique_ptr<LectureQt> m_qt;
    QString m_erreur;
};
