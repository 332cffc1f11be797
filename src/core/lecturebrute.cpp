/*
 * Reads a statement's rows straight through the SQLite C API when poigneeMoteur gives an engine
 * handle. Otherwise it uses a LectureQt, and every method forwards to it. The constructor prepares
 * the statement or records the error, suivante steps through the rows, and the column accessors
 * read the current row. The statement is finalized in the destructor.
 */
#include "core/lecturebrute.h"

#include "core/lectureqt.h"
#include "core/poigneemoteur.h"

#include <sqlite3.h>

LectureBrute::LectureBrute(const QSqlDatabase& base, const QString& sql, const QString& table) {
    sqlite3* moteur = poigneeMoteur(base);
    if (!moteur) {
        // Without an SQLite handle, the driver-based reader runs the statement at once, and its
        // error is copied so both paths report through erreur().
        m_qt = std::make_unique<LectureQt>(base, sql, table);
        m_erreur = m_qt->erreur();
        return;
    }
    const QByteArray texte = sql.toUtf8();
    // When preparing fails, SQLite leaves m_requete null, so suivante returns false at once.
    if (sqlite3_prepare_v2(moteur, texte.constData(), int(texte.size()), &m_requete, nullptr) !=
        SQLITE_OK)
        m_erreur = QString::fromUtf8(sqlite3_errmsg(moteur));
}

LectureBrute::~LectureBrute() {
    // Finalizing a null statement does nothing in SQLite, which covers the driver path and a
    // failed prepare.
    sqlite3_finalize(m_requete);
}

bool LectureBrute::suivante() {
    if (m_qt) {
        const bool ligne = m_qt->suivante();
        m_erreur = m_qt->erreur();
        return ligne;
    }
    if (!m_requete)
        return false;
    // SQLITE_DONE ends cleanly. Any other code records the engine's message and ends reading.
    const int code = sqlite3_step(m_requete);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        m_erreur = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_requete)));
    return false;
}

int LectureBrute::colonnes() const {
    if (m_qt)
        return m_qt->colonnes();
    return sqlite3_column_count(m_requete);
}

QByteArrayView LectureBrute::nom(int colonne) const {
    if (m_qt)
        return m_qt->nom(colonne);
    return QByteArrayView(sqlite3_column_name(m_requete, colonne));
}

LectureBrute::Type LectureBrute::type(int colonne) const {
    if (m_qt)
        return m_qt->type(colonne);
    switch (sqlite3_column_type(m_requete, colonne)) {
    case SQLITE_INTEGER:
        return Type::entier;
    case SQLITE_FLOAT:
        return Type::reel;
    case SQLITE_NULL:
        return Type::nul;
    default:
        // Both text and blob columns are read as texte.
        return Type::texte;
    }
}

qint64 LectureBrute::entier(int colonne) const {
    if (m_qt)
        return m_qt->valeur(colonne).toLongLong();
    return sqlite3_column_int64(m_requete, colonne);
}

double LectureBrute::reel(int colonne) const {
    if (m_qt)
        return m_qt->valeur(colonne).toDouble();
    return sqlite3_column_double(m_requete, colonne);
}

QByteArrayView LectureBrute::texte(int colonne) const {
    if (m_qt)
        return m_qt->texte(colonne);
    // SQLite owns these bytes until the next step or until the statement is finalized. The byte
    // count is taken after the text call, so it is the length of the UTF-8 form.
    const auto* octets = reinterpret_cast<const char*>(sqlite3_column_text(m_requete, colonne));
    return QByteArrayView(octets, sqlite3_column_bytes(m_requete, colonne));
}

QVariant LectureBrute::valeur(int colonne) const {
    if (m_qt)
        return m_qt->valeur(colonne);
    // Rebuilds the variant the driver would give from the engine's own type: integers as qint64,
    // reals as double, NULL as an invalid variant, everything else as a UTF-16 text.
    switch (type(colonne)) {
    case Type::entier:
        return entier(colonne);
    case Type::reel:
        return reel(colonne);
    case Type::nul:
        return QVariant();
    default:
        return QString::fromUtf8(texte(colonne));
    }
}
