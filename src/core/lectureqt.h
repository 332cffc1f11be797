#pragma once

#include "core/lecturebrute.h"

#include <QByteArray>
#include <QList>
#include <QSqlQuery>

// The rows of one statement read through the Qt driver, for the engines LectureBrute does
// not read itself: each row's values kept with their UTF-8 texts until the next step. The
// rows come one by one from the server, as the journal's may be millions: no other
// statement runs on the connection until the last is read.
class LectureQt {
public:
    LectureQt(const QSqlDatabase& base, const QString& sql, const QString& table);

    bool suivante();
    const QString& erreur() const { return m_erreur; }
    int colonnes() const { return int(m_noms.size()); }
    QByteArrayView nom(int colonne) const { return m_noms.at(colonne); }
    LectureBrute::Type type(int colonne) const { return m_types.at(colonne); }
    const QVariant& valeur(int colonne) const { return m_valeurs.at(colonne); }
    QByteArrayView texte(int colonne) const { return m_textes.at(colonne); }

private:
    QSqlQuery m_requete;
    QString m_erreur;
    QList<QByteArray> m_noms;
    QList<LectureBrute::Type> m_types;
    QVariantList m_valeurs;
    QList<QByteArray> m_textes;
};
