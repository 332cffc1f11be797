/*
 * Runs a statement through a forward-only QSqlQuery. At each step it copies every column's
 * variant, its LectureBrute type and, for texts, the UTF-8 bytes, into lists sized once from the
 * result's record. Column names go through the dialect, so they follow the schema's spelling for
 * `table`.
 */
#include "core/lectureqt.h"

#include "core/dialecte.h"
#include "core/requeteliee.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

LectureBrute::Type typeValeur(const QVariant& valeur) {
    // Null is tested first, because a null integer variant still carries an integer type. Any
    // other type, dates included, counts as text.
    if (valeur.isNull())
        return LectureBrute::Type::nul;
    switch (valeur.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return LectureBrute::Type::entier;
    case QMetaType::Double:
        return LectureBrute::Type::reel;
    default:
        return LectureBrute::Type::texte;
    }
}

} // namespace

LectureQt::LectureQt(const QSqlDatabase& base, const QString& sql, const QString& table)
    : m_requete(base) {
    // Forward-only lets the driver hand rows over one at a time instead of keeping them all.
    m_requete.setForwardOnly(true);
    if (!m_requete.exec(sql)) {
        m_erreur = texteErreur(m_requete);
        return;
    }
    const QSqlRecord colonnes = m_requete.record();
    const Dialecte& moteur = dialecte(base);
    for (int i = 0; i < colonnes.count(); ++i)
        m_noms.append(moteur.nomColonne(table, colonnes.fieldName(i)).toUtf8());
    m_types.resize(colonnes.count());
    m_valeurs.resize(colonnes.count());
    m_textes.resize(colonnes.count());
}

bool LectureQt::suivante() {
    // Once an error is recorded, every later step returns false, and only the first error is kept.
    if (!m_erreur.isEmpty() || !m_requete.next()) {
        if (m_requete.lastError().isValid() && m_erreur.isEmpty())
            m_erreur = texteErreur(m_requete);
        return false;
    }
    for (int i = 0; i < m_noms.size(); ++i) {
        m_valeurs[i] = m_requete.value(i);
        m_types[i] = typeValeur(m_valeurs[i]);
        // Non-text columns get an empty array, so texte never returns an earlier row's bytes.
        m_textes[i] = m_types[i] == LectureBrute::Type::texte ? m_valeurs[i].toString().toUtf8()
                                                              : QByteArray();
    }
    return true;
}
