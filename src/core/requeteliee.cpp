/*
 * Helpers shared by the database code: executerRequete prepares a statement and runs it through
 * reexecuter, and both report failures with texteErreur's text.
 */
#include "core/requeteliee.h"

#include "core/dialecte.h"

#include <QSqlError>

std::optional<QSqlQuery> executerRequete(const QSqlDatabase& base, const QString& instruction,
                                         const QVariantList& valeurs, QString* erreur) {
    if (!base.isOpen()) {
        if (erreur)
            *erreur = texteBaseFermee();
        return std::nullopt;
    }
    QSqlQuery requete(base);
    // Its rows may be read while other statements run.
    requete.setForwardOnly(dialecte(base).lectureAuFil);
    QString raison;
    if (!requete.prepare(instruction)) {
        if (erreur)
            *erreur = texteErreur(requete);
        return std::nullopt;
    }
    if (!reexecuter(requete, valeurs, raison)) {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    }
    return requete;
}

bool reexecuter(QSqlQuery& requete, const QVariantList& valeurs, QString& erreur) {
    // Values bind by position, so their order must follow the placeholders; on a reused statement,
    // bindings not given again keep their earlier values.
    for (qsizetype i = 0; i < valeurs.size(); ++i)
        requete.bindValue(static_cast<int>(i), valeurs[i]);
    if (requete.exec())
        return true;
    erreur = texteErreur(requete);
    return false;
}

qint64 idInsere(QSqlQuery& requete) {
    // The first column of the first row is read; a statement that returns no row gives -1.
    const qint64 id = requete.next() ? requete.value(0).toLongLong() : -1;
    requete.finish();
    return id;
}

QString texteErreur(const QSqlQuery& requete) {
    const QSqlError erreur = requete.lastError();
    // The engine's own message is preferred; Qt's combined text is the fallback when the driver
    // gives none.
    return erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
}

QString texteBaseFermee() {
    return QStringLiteral("La base de données n'est pas ouverte.");
}
