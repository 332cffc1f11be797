/*
 * Rebuilds the seal of a column that a schema upgrade filled, from the rows that seal covers, so
 * the check can tell whether the column still holds what the upgrade wrote. The caller hands
 * covered rows in key order through `retenir`. The rows removed since are sorted once by key in
 * the constructor, and `retires` merges them back in at their place with the cursor `m_retire`,
 * which only moves forward. `terminer` comes last: it flushes the removed rows still left and
 * compares the rebuilt `nombre` and `empreinte` with the journal's.
 */
#include "journal/controleremplissage.h"

#include <algorithm>

ControleRemplissage::ControleRemplissage(EtatTable& etat)
    : m_etat(etat), m_colonne(etat.remplissage.valeur(QStringLiteral("colonne")).toString()),
      m_dernier(etat.remplissage.valeur(QStringLiteral("dernier")).toLongLong()) {
    // Sorted by the same key order the rows arrive in, so the forward-only merge in `retires` puts
    // each removed row back between its neighbours.
    std::sort(m_etat.retiresRemplis.begin(), m_etat.retiresRemplis.end(),
              [this](const Enregistrement& a, const Enregistrement& b) {
                  return clePrecede(m_etat.table(), cleEnregistrement(a), cleEnregistrement(b));
              });
}

bool ControleRemplissage::couvre(const QString& cle) const {
    // A key is covered when it does not come after the seal's `dernier`: with `dernier` 100, key
    // 100 is covered and 101 is not. Nothing is covered when no column was filled.
    return !m_colonne.isEmpty() &&
           !clePrecede(m_etat.table(),
                       m_etat.remplissage.valeur(QStringLiteral("dernier")).toString(), cle);
}

void ControleRemplissage::ajouter(const Enregistrement& ligne) {
    ajouter(cleEnregistrement(ligne).toLongLong(), ligne.valeur(m_colonne));
}

void ControleRemplissage::ajouter(qint64 cle, const QVariant& valeur) {
    // Null values are left out of the seal.
    if (!valeur.isNull())
        m_sceau.ajouter(cle, valeur);
}

// The covered rows removed since, up to the key `avant` (all of them when null).
void ControleRemplissage::retires(const QString& avant) {
    // Example: with `dernier` 100 and removed keys 5, 50 and 150, a row of key 60 adds 5 and 50
    // and stops at 150. `terminer` later passes 150 but skips it as uncovered. The cursor keeps
    // its place, so each removed row is met once.
    for (; m_retire < m_etat.retiresRemplis.size(); ++m_retire) {
        const Enregistrement& retire = m_etat.retiresRemplis[m_retire];
        const QString cle = cleEnregistrement(retire);
        if (!avant.isNull() && !clePrecede(m_etat.table(), cle, avant))
            return;
        if (couvre(cle))
            ajouter(retire);
    }
}

Enregistrement ControleRemplissage::retenir(const Enregistrement& ligne) {
    const QString cle = cleEnregistrement(ligne);
    if (!couvre(cle))
        return ligne;
    // The removed rows whose keys come before this one go in first, which keeps the seal's input
    // in key order.
    retires(cle);
    ajouter(ligne);
    return sansColonne(ligne);
}

void ControleRemplissage::retenir(qint64 cle, const QVariant& valeur) {
    // The key's text is built only while removed rows are still waiting.
    if (m_retire < m_etat.retiresRemplis.size())
        retires(QString::number(cle));
    ajouter(cle, valeur);
}

Enregistrement ControleRemplissage::sansColonne(const Enregistrement& ligne) const {
    if (!couvre(cleEnregistrement(ligne)))
        return ligne;
    Enregistrement sans = ligne;
    sans.changer(m_colonne, QVariant());
    return sans;
}

std::optional<QString> ControleRemplissage::terminer() {
    if (m_colonne.isEmpty())
        return std::nullopt;
    // Removed rows past the last row met still count toward the seal.
    retires(QString());
    const Enregistrement trouve =
        m_sceau.terminer(m_etat.table().nom, m_colonne,
                         m_etat.remplissage.valeur(QStringLiteral("dernier")).toLongLong());
    // The first field that differs is reported, with the journal's value and today's.
    for (const QString& champ : {QStringLiteral("nombre"), QStringLiteral("empreinte")})
        if (valeurCanonique(trouve.valeur(champ)) !=
            valeurCanonique(m_etat.remplissage.valeur(champ)))
            return QStringLiteral("%1 : la colonne %2 ne correspond plus à ce que la mise à jour "
                                  "du schéma y a écrit (%3 : %4 au journal, %5 aujourd'hui).")
                .arg(m_etat.table().nom, m_colonne, champ,
                     valeurCanonique(m_etat.remplissage.valeur(champ)),
                     valeurCanonique(trouve.valeur(champ)));
    return std::nullopt;
}
