/*
 * Builds the seals that the journal's opening entry records, and those of a column filled by a
 * schema upgrade. SceauTable is fed each row of one table in the table's order and keeps a running
 * count, a sum of cents, the last key and a hash. scellerJournal drives one SceauTable per
 * journaled table and writes the list of their results as the data of a single "ouverture" entry.
 * SceauRemplissage hashes "key value" lines, and the caller gives it the last key.
 */
#include "core/sceaujournal.h"

#include "core/journal.h"
#include "core/requeteliee.h"

#include <cmath>

SceauTable::SceauTable(const TableJournalisee& table) : m_table(table) {}

void SceauTable::ajouter(const Enregistrement& ligne) {
    ++m_nombre;
    // Rounding rather than truncating keeps 19.99, whose product with 100 may fall just below
    // 1999, at 1999 cents.
    m_centimes += std::llround(ligne.valeur(m_table.montant).toDouble() * 100);
    // Overwritten on each row, so it ends as the key of the last row fed.
    m_dernier = cleEnregistrement(ligne);
    m_empreinte.ajouter((texteCanonique(ligne) + QLatin1Char('\n')).toUtf8());
}

Enregistrement SceauTable::terminer() {
    // An empty table seals as 0 rows, 0 cents, a null last key and the hash of no input.
    return {m_table.nom,
            {{QStringLiteral("nombre"), m_nombre},
             {QStringLiteral("centimes"), m_centimes},
             {QStringLiteral("dernier"), m_dernier.isEmpty() ? QVariant() : QVariant(m_dernier)},
             {QStringLiteral("empreinte"), m_empreinte.terminer()}}};
}

Resultat<void> scellerJournal(QSqlDatabase& base) {
    QList<Enregistrement> sceaux;
    QString erreur;
    for (const TableJournalisee& table : tablesJournalisees()) {
        // Rows are read in the table's declared order, so the hash and the last key depend on that
        // order.
        auto requete = executerRequete(
            base, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table.nom, table.ordre), {},
            &erreur);
        // A failed read aborts before anything is journaled.
        if (!requete)
            return Resultat<void>::echec(echecJournal(erreur));
        SceauTable sceau(table);
        const QStringList colonnes = colonnesRequete(*requete, table.nom);
        while (requete->next())
            sceau.ajouter(enregistrementCourant(*requete, table.nom, colonnes));
        sceaux.append(sceau.terminer());
    }
    const auto entree =
        journaliser(base, Evenement::ouverture, QString(), QString(), texteCanonique(sceaux));
    if (!entree.reussi())
        return Resultat<void>::echec(entree.erreur);
    return {};
}

void SceauRemplissage::ajouter(qint64 cle, const QVariant& valeur) {
    ++m_nombre;
    m_empreinte.ajouter(
        (QString::number(cle) + QLatin1Char(' ') + valeurCanonique(valeur) + QLatin1Char('\n'))
            .toUtf8());
}

// The last key is supplied by the caller, since rows fed here carry only their key and value.
Enregistrement SceauRemplissage::terminer(const QString& table, const QString& colonne,
                                          qint64 dernier) {
    return {table,
            {{QStringLiteral("colonne"), colonne},
             {QStringLiteral("nombre"), m_nombre},
             {QStringLiteral("dernier"), dernier},
             {QStringLiteral("empreinte"), m_empreinte.terminer()}}};
}
