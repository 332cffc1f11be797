/*
 * Reads, checks and stores a client's billing identifiers in CLIENTS_FACTURATION through
 * executerRequete. Reading gives an empty identity when the row is missing or the query fails. The
 * check returns the first problem as a French sentence. Saving deletes the row when all three
 * fields are empty; otherwise it inserts or updates by client number, with identifiers stripped of
 * spaces and empty texts stored as NULL.
 */
#include "core/identiteclient.h"

#include "core/identifiants.h"
#include "core/requeteliee.h"

namespace {

QVariant texteOuNul(const QString& texte) {
    // An empty text becomes a null string variant, so the column holds NULL rather than ''. Read
    // back, toString gives an empty text again.
    return texte.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texte);
}

} // namespace

IdentiteClient lireIdentiteClient(const QSqlDatabase& base, qint64 numero) {
    auto requete = executerRequete(base,
                                   QStringLiteral("SELECT siren, tvaintracom, livraison FROM "
                                                  "CLIENTS_FACTURATION WHERE numero = ?"),
                                   {numero});
    // A failed query and an absent row both give the empty identity, so the caller cannot tell
    // them apart.
    if (!requete || !requete->next())
        return {};
    return {requete->value(0).toString(), requete->value(1).toString(),
            requete->value(2).toString()};
}

QString erreurIdentiteClient(const IdentiteClient& identite) {
    if (!identite.siren.isEmpty() && !sirenValide(identite.siren))
        return QStringLiteral("Le SIREN « %1 » n'est pas valable : il faut neuf chiffres dont "
                              "le dernier est la clé.")
            .arg(identite.siren);
    if (!identite.tvaIntracom.isEmpty() && !tvaIntracomValide(identite.tvaIntracom))
        return QStringLiteral("Le numéro de TVA intracommunautaire « %1 » n'est pas valable : "
                              "il faut FR, la clé à deux chiffres puis le SIREN.")
            .arg(identite.tvaIntracom);
    // Reached only when both are individually valid. The VAT number without "FR" and its key must
    // equal the SIREN, compared after stripping spaces on both sides, so "123 456 789" still
    // matches.
    if (!identite.siren.isEmpty() && !identite.tvaIntracom.isEmpty() &&
        sansEspaces(identite.tvaIntracom).mid(4) != sansEspaces(identite.siren))
        return QStringLiteral("Le numéro de TVA intracommunautaire ne porte pas le SIREN.");
    return {};
}

QString enregistrerIdentiteClient(const QSqlDatabase& base, qint64 numero,
                                  const IdentiteClient& identite) {
    QString erreur;
    if (identite.estVide()) {
        // Any failure of the delete is reported through `erreur`, which is empty on success.
        executerRequete(base, QStringLiteral("DELETE FROM CLIENTS_FACTURATION WHERE numero = ?"),
                        {numero}, &erreur);
        return erreur;
    }
    // ON CONFLICT turns a repeated save of the same client into an update of all three columns, so
    // a field left blank replaces the stored value with NULL. The delivery address keeps its
    // spaces and line breaks.
    executerRequete(base,
                    QStringLiteral("INSERT INTO CLIENTS_FACTURATION (numero, siren, tvaintracom, "
                                   "livraison) VALUES (?, ?, ?, ?) ON CONFLICT (numero) DO "
                                   "UPDATE SET siren = excluded.siren, tvaintracom = "
                                   "excluded.tvaintracom, livraison = excluded.livraison"),
                    {numero, texteOuNul(sansEspaces(identite.siren)),
                     texteOuNul(sansEspaces(identite.tvaIntracom)), texteOuNul(identite.livraison)},
                    &erreur);
    return erreur;
}
