/*
 * Checks each journaled table against the state its journal entries expect. For each table, a
 * Confrontation reads the rows in key order. A row whose entry is known is copied as canonical
 * text into batches, hashed, and compared with its entry's digest and stamp; the other rows go
 * through the full check in ligne. Rows older than the journal, merged in key order with the
 * sealed rows deleted since, are folded into a seal that is compared with the seal taken at
 * opening. The fill check is then ended and the entries never seen are reported. The first fault
 * found stops everything.
 */
#include "journal/confrontationtables.h"

#include "core/hachageparlots.h"
#include "core/lecturebrute.h"
#include "core/requeteliee.h"
#include "core/sceaujournal.h"
#include "journal/controleremplissage.h"

#include <algorithm>

namespace {

QString nomLigne(const QString& table, const QString& cle) {
    return QStringLiteral("%1, ligne %2").arg(table, cle);
}

// The fields where the row differs from the row the entry `sequence` wrote.
QString differences(QSqlDatabase& base, const Enregistrement& ligne, const Attendu& attendu,
                    const TableJournalisee& table) {
    QStringList champs;
    if (tamponCanonique(ligne, table) != attendu.tampon)
        champs.append(QStringLiteral("%1 : %2 au journal, %3 dans la table")
                          .arg(table.tampon, attendu.tampon, tamponCanonique(ligne, table)));
    // The row as its creating entry wrote it. If that entry cannot be read or parsed, only a stamp
    // difference can be named.
    auto requete = executerRequete(
        base, QStringLiteral("SELECT donnees FROM JOURNAL WHERE sequence = ?"), {attendu.creation});
    const auto ecrites = requete && requete->next()
                             ? lireEnregistrements(requete->value(0).toString())
                             : std::nullopt;
    const QString cle = cleEnregistrement(ligne);
    // Only the written record with the same table and key is compared, field by field on canonical
    // text, leaving out the stamp, which was handled above.
    for (const Enregistrement& ecrite : ecrites.value_or(QList<Enregistrement>()))
        if (ecrite.table == ligne.table && cleEnregistrement(ecrite) == cle)
            for (const auto& [nom, valeur] : ligne.champs)
                if (nom != table.tampon &&
                    valeurCanonique(ecrite.valeur(nom)) != valeurCanonique(valeur))
                    champs.append(QStringLiteral("%1 : %2 au journal, %3 dans la table")
                                      .arg(nom, valeurCanonique(ecrite.valeur(nom)),
                                           valeurCanonique(valeur)));
    return champs.join(QStringLiteral(" ; "));
}

// The canonical text of the value in `colonne` of the current row.
void ajouterValeurBrute(std::string& sortie, const LectureBrute& lecture, int colonne) {
    switch (lecture.type(colonne)) {
    case LectureBrute::Type::entier:
        ajouterEntierCanonique(sortie, lecture.entier(colonne));
        return;
    case LectureBrute::Type::reel:
        ajouterReelCanonique(sortie, lecture.reel(colonne));
        return;
    case LectureBrute::Type::nul:
        ajouterNulCanonique(sortie);
        return;
    case LectureBrute::Type::texte:
        ajouterTexteCanonique(sortie, lecture.texte(colonne));
    }
}

// The fields are in the query's column order, under the names the columns carry.
Enregistrement enregistrementBrut(const LectureBrute& lecture, const QString& table) {
    Enregistrement enregistrement{table, {}};
    for (int i = 0; i < lecture.colonnes(); ++i)
        enregistrement.champs.append({QString::fromUtf8(lecture.nom(i)), lecture.valeur(i)});
    return enregistrement;
}

// The column named `nom`, -1 when there is none.
int colonneNommee(const LectureBrute& lecture, const QString& nom) {
    // An empty name matches no column. confronter asks this way for no column, for a key that is
    // not an integer or a table with nothing filled.
    for (int i = 0; i < lecture.colonnes(); ++i)
        if (!nom.isEmpty() && QAnyStringView::equal(QUtf8StringView(lecture.nom(i)), nom))
            return i;
    return -1;
}

// A row read, kept for its turn: its canonical text's span in the batch, or the row
// itself when it needs the full comparison.
struct LigneCopiee {
    // It stays 0, with attendu null, when the key is not an integer; the row is then kept whole.
    qint64 cle = 0;
    Attendu* attendu = nullptr;
    size_t hachage = 0;
    bool tamponConforme = false;
    bool couverte = false; // by the seal of a column an upgrade filled
    QVariant remplie;      // that column's value, when covered
    std::optional<Enregistrement> enregistrement;
};

using LotsLignes = HachageParLots<LigneCopiee>;

class Confrontation {
public:
    Confrontation(QSqlDatabase& base, EtatTable& etat)
        : m_base(base), m_etat(etat), m_table(etat.table()), m_sceau(m_table), m_remplissage(etat),
          m_nomTable(m_table.nom.toUtf8()), m_nomTampon(m_table.tampon.toUtf8()) {
        // The deletions are sorted by key, so that sceller can merge them with the rows, which are
        // read in key order.
        std::sort(m_etat.supprimesAvant.begin(), m_etat.supprimesAvant.end(),
                  [this](const Enregistrement& a, const Enregistrement& b) {
                      return clePrecede(m_table, cleEnregistrement(a), cleEnregistrement(b));
                  });
    }

    std::optional<QString> confronter() {
        LectureBrute lecture(
            m_base, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(m_table.nom, m_table.ordre),
            m_table.nom);
        // Only an integer key is read from the raw row; otherwise the index is -1 and every row
        // takes the full comparison.
        const int colonneCle =
            colonneNommee(lecture, m_table.cleEntiere ? m_table.ordre : QString());
        const int colonneRemplie = colonneNommee(lecture, m_remplissage.colonne());
        m_tardives.clear();
        m_noms.clear();
        // Names and late-column flags are worked out once per read, indexed by column as
        // copierTexte uses them.
        for (int i = 0; i < lecture.colonnes(); ++i) {
            m_noms.append(lecture.nom(i).toByteArray());
            m_tardives.append(colonneTardiveVide(m_table.nom, QUtf8StringView(m_noms[i]), true));
        }
        std::optional<QString> defaut;
        // Checks one batch. The first fault stops the batches by returning false, and `defaut`
        // keeps its message.
        LotsLignes lots([this, &defaut](const LotsLignes::Lot& lot) {
            for (const LigneCopiee& copie : lot.elements)
                if ((defaut = verifier(copie, lot)))
                    return false;
            return true;
        });
        bool poursuivre = true;
        while (poursuivre && lecture.suivante()) {
            copier(lots, lecture, colonneCle, colonneRemplie);
            poursuivre = lots.avancer();
        }
        // terminer flushes the last partial batch, and only when no fault has stopped the batches.
        if (poursuivre)
            lots.terminer();
        if (defaut)
            return defaut;
        // A fault found in a row comes first; a read error is reported only when no row failed.
        if (!lecture.erreur().isEmpty())
            return QStringLiteral("La table %1 n'a pas pu être lue : %2")
                .arg(m_table.nom, lecture.erreur());
        // A null key seals every deleted row left after the last row read.
        sceller(QString());
        if (auto defaut = comparerSceau())
            return defaut;
        if (auto defaut = m_remplissage.terminer())
            return defaut;
        return disparues();
    }

private:
    // A row whose entry is known is copied as the canonical text the entry should have
    // written, to be hashed on the second thread: the case of nearly every row. Any other
    // row is kept whole.
    void copier(LotsLignes& lots, const LectureBrute& lecture, int colonneCle, int colonneRemplie) {
        LigneCopiee copie;
        if (colonneCle >= 0) {
            copie.cle = lecture.entier(colonneCle);
            copie.attendu = m_etat.trouver(copie.cle);
        }
        // The full comparison is used when the row has no known entry, predates the journal, or
        // was deleted by an entry.
        if (!copie.attendu || copie.attendu->avantJournal || copie.attendu->supprime) {
            copie.enregistrement = enregistrementBrut(lecture, m_table.nom);
            lots.courant().elements.push_back(std::move(copie));
            return;
        }
        const bool couverte = m_remplissage.couvre(copie.cle);
        // The offset where this row's text starts, so that the hash covers this row only.
        const size_t debut = lots.courant().octets.size();
        copierTexte(lots.courant().octets, lecture, couverte ? colonneRemplie : -1);
        copie.hachage = lots.hacherDepuis(debut);
        // The entry's stamp is compared with the stamp text that copierTexte put aside.
        copie.tamponConforme = QAnyStringView::equal(
            copie.attendu->tampon, QUtf8StringView(m_tampon.data(), qsizetype(m_tampon.size())));
        if (couverte)
            copie.remplie = lecture.valeur(colonneRemplie);
        copie.couverte = couverte;
        lots.courant().elements.push_back(std::move(copie));
    }

    // The row's canonical text with its stamp left null, the stamp kept apart in
    // m_tampon. The column `remplie`, which a schema upgrade filled, is taken as null, as
    // the entry wrote it.
    void copierTexte(std::string& sortie, const LectureBrute& lecture, int remplie) {
        sortie.append(m_nomTable.constData(), size_t(m_nomTable.size()));
        // "null" stays when the table has no column named as the stamp.
        m_tampon = "null";
        for (int i = 0; i < lecture.colonnes(); ++i) {
            const bool nulle = i == remplie || lecture.type(i) == LectureBrute::Type::nul;
            // A late column that is null is left out entirely, as in entries written before it
            // existed.
            if (nulle && m_tardives[i])
                continue;
            ajouterChampCanonique(sortie, m_noms[i]);
            if (i == remplie) {
                ajouterNulCanonique(sortie);
                continue;
            }
            // Every column but the stamp writes its value. The stamp writes null in the text, and
            // its real value is rewritten into m_tampon.
            if (m_noms[i] != m_nomTampon) {
                ajouterValeurBrute(sortie, lecture, i);
                continue;
            }
            ajouterNulCanonique(sortie);
            m_tampon.clear();
            ajouterValeurBrute(m_tampon, lecture, i);
        }
    }

    // A row as its entry wrote it and stamped as it said passes; any other goes through
    // the full comparison, which names what differs.
    std::optional<QString> verifier(const LigneCopiee& copie, const LotsLignes::Lot& lot) {
        if (copie.enregistrement)
            return ligne(m_remplissage.retenir(*copie.enregistrement));
        // A hash that matches and a stamp that matches pass without any further reading.
        if (copie.tamponConforme && resumeDe(lot.resumes[copie.hachage]) == copie.attendu->resume) {
            // Marking the entry seen keeps it out of disparues.
            copie.attendu->vu = true;
            if (copie.couverte)
                m_remplissage.retenir(copie.cle, copie.remplie);
            return std::nullopt;
        }
        // Reached only with a known entry, so the key is an integer and can be put in the query as
        // it stands.
        LectureBrute relue(m_base, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3")
                                       .arg(m_table.nom, m_table.ordre)
                                       .arg(copie.cle));
        // The row has gone since the first read, or it could not be read.
        if (!relue.suivante())
            return QStringLiteral("La table %1 n'a pas pu être relue : %2")
                .arg(m_table.nom, relue.erreur());
        return ligne(m_remplissage.retenir(enregistrementBrut(relue, m_table.nom)));
    }

    std::optional<QString> ligne(const Enregistrement& ligne) {
        const QString cle = cleEnregistrement(ligne);
        Attendu* attendu = m_etat.trouver(cle);
        if (attendu) {
            attendu->vu = true;
            // An entry deleted this row, yet it is still in the table.
            if (attendu->supprime)
                return QStringLiteral("%1 : l'entrée n° %2 l'a annulée, mais elle est encore "
                                      "dans la table.")
                    .arg(nomLigne(m_table.nom, cle))
                    .arg(attendu->sequence);
        }
        // A row written since the journal began must match its entry's digest and stamp exactly.
        if (attendu && !attendu->avantJournal) {
            if (resumeLigne(ligne, m_table) == attendu->resume &&
                tamponCanonique(ligne, m_table) == attendu->tampon)
                return std::nullopt;
            return QStringLiteral("%1 : elle diffère de l'entrée n° %2 du journal (%3).")
                .arg(nomLigne(m_table.nom, cle))
                .arg(attendu->sequence)
                .arg(differences(m_base, ligne, *attendu, m_table));
        }
        const QVariant dernier = m_etat.sceau.valeur(QStringLiteral("dernier"));
        // Otherwise the row must come at or before the last key sealed at opening. With no such
        // key, no row can be older than the journal.
        if (dernier.isNull() || clePrecede(m_table, dernier.toString(), cle))
            return QStringLiteral("%1 : elle n'a pas d'entrée au journal.")
                .arg(nomLigne(m_table.nom, cle));
        Enregistrement scellee = ligne;
        // A row from before the journal that has an entry must still carry its entry's stamp. It
        // is sealed with its stamp null.
        if (attendu) {
            if (tamponCanonique(ligne, m_table) != attendu->tampon)
                return QStringLiteral("%1 : elle diffère de l'entrée n° %2 du journal (%3 : %4 "
                                      "au journal, %5 dans la table).")
                    .arg(nomLigne(m_table.nom, cle))
                    .arg(attendu->sequence)
                    .arg(m_table.tampon, attendu->tampon, tamponCanonique(ligne, m_table));
            scellee.changer(m_table.tampon, QVariant());
        }
        // The deleted rows whose keys come before this one are sealed first, which keeps the seal
        // in key order.
        sceller(cle);
        m_sceau.ajouter(scellee);
        return std::nullopt;
    }

    // The sealed rows removed since, up to the key `avant` (all of them when empty).
    void sceller(const QString& avant) {
        // m_supprime persists across calls, so each deleted row is sealed exactly once.
        while (m_supprime < m_etat.supprimesAvant.size()) {
            const Enregistrement& supprime = m_etat.supprimesAvant[m_supprime];
            // The merge stops at the first deleted row that is not before `avant`; a null `avant`
            // takes them all.
            if (!avant.isNull() && !clePrecede(m_table, cleEnregistrement(supprime), avant))
                return;
            // Deleted rows are sealed without the filled column.
            m_sceau.ajouter(m_remplissage.sansColonne(supprime));
            ++m_supprime;
        }
    }

    std::optional<QString> comparerSceau() {
        const Enregistrement trouve = m_sceau.terminer();
        // The first of these fields whose canonical text differs is named with both values.
        for (const QString& champ :
             {QStringLiteral("nombre"), QStringLiteral("centimes"), QStringLiteral("empreinte")})
            if (valeurCanonique(trouve.valeur(champ)) !=
                valeurCanonique(m_etat.sceau.valeur(champ)))
                return QStringLiteral("%1 : les lignes d'avant le journal ne correspondent plus "
                                      "à son ouverture (%2 : %3 à l'ouverture, %4 aujourd'hui).")
                    .arg(m_table.nom, champ, valeurCanonique(m_etat.sceau.valeur(champ)),
                         valeurCanonique(trouve.valeur(champ)));
        return std::nullopt;
    }

    std::optional<QString> disparues() const {
        std::optional<QString> defaut;
        qint64 premiere = 0;
        m_etat.parcourir([&](const QString& cle, const Attendu& attendu) {
            // Keeps the unseen entry with the lowest sequence. For example, with unseen entries 7,
            // then 4, then 9, the message names 4. premiere at 0 means none has been kept yet.
            if (attendu.vu || attendu.supprime || (premiere && premiere < attendu.sequence))
                return;
            premiere = attendu.sequence;
            defaut = QStringLiteral("%1 : elle a disparu de la table sans entrée d'annulation "
                                    "(dernière entrée n° %2).")
                         .arg(nomLigne(m_table.nom, cle))
                         .arg(attendu.sequence);
        });
        return defaut;
    }

    QSqlDatabase& m_base;
    EtatTable& m_etat;
    const TableJournalisee& m_table;
    SceauTable m_sceau;
    ControleRemplissage m_remplissage;
    // The index of the next deleted row to seal.
    qsizetype m_supprime = 0;
    const QByteArray m_nomTable;
    const QByteArray m_nomTampon;
    std::string m_tampon;
    QList<QByteArray> m_noms; // the columns' names
    QList<bool> m_tardives;   // per column: left out of the text while null
};

} // namespace

// Tables are checked in turn, and the first fault is returned. The states are changed as they are
// checked: their deletions are sorted and their entries marked seen.
std::optional<QString> confronterTables(QSqlDatabase& base, QList<EtatTable>& etats) {
    for (EtatTable& etat : etats)
        if (auto defaut = Confrontation(base, etat).confronter())
            return defaut;
    return std::nullopt;
}
