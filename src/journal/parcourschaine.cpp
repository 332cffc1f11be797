/*
 * Walks the whole journal in sequence order, checks it as a hash chain, and builds from its
 * entries what each kept table should hold. Each entry must follow the last one by one, carry the
 * hash recomputed from its text, and name the previous entry's hash. `suivre` checks these, then
 * `appliquer` turns the entry's data into `Attendu` records in `m_etats`, reading stamp lines
 * straight from bytes where `m_motifs` allows. `m_derniere` and `m_empreinte` carry the last
 * sequence and hash from one entry to the next, so entries must come in order. Once `parcourir`
 * returns nothing, the per-table states are ready for the table checks.
 */
#include "journal/parcourschaine.h"

#include "core/empreinte.h"
#include "core/hachageparlots.h"
#include "core/lecturebrute.h"

#include <charconv>

namespace {

// A row that names only its key and its stamp: a later change of a row already written.
bool estTampon(const Enregistrement& ligne, const TableJournalisee& table) {
    // A table without a stamp column has no stamp rows. The key columns are those listed in
    // `ordre`, joined by a comma and a space.
    if (table.tampon.isEmpty())
        return false;
    const QStringList cle = table.ordre.split(QStringLiteral(", "));
    // Example: with key `id` and stamp `f`, the row {id=3, f="A"} is a stamp row and {id=3,
    // prix=2} is not.
    for (const auto& [nom, valeur] : ligne.champs)
        if (nom != table.tampon && !cle.contains(nom))
            return false;
    return true;
}

QString entreeModifiee(qint64 sequence) {
    return QStringLiteral("Entrée n° %1 : son empreinte ne correspond plus à son contenu "
                          "(entrée modifiée).")
        .arg(sequence);
}

} // namespace

ParcoursChaine::ParcoursChaine() : m_derniere{0, empreinteInitiale()} {
    // The first entry must name a previous hash of 64 zeros.
    m_empreinte.fill('0');
    for (const TableJournalisee& table : tablesJournalisees()) {
        m_etats.append(EtatTable(table));
        // Only integer-key tables with a stamp column get a byte pattern. `m_motifs` stays
        // parallel to `m_etats`, with one entry per table and an empty one for the others.
        // Example: table `T` with key `id` and stamp `f` gives `T id=` and ` f=`.
        const bool tamponSimple = table.cleEntiere && !table.tampon.isEmpty();
        m_motifs.append(
            tamponSimple
                ? MotifTampon{(table.nom + QLatin1Char(' ') + table.ordre + QLatin1Char('='))
                                  .toUtf8(),
                              (QLatin1Char(' ') + table.tampon + QLatin1Char('=')).toUtf8()}
                : MotifTampon{});
    }
}

// The stamps of an invoice's lines are one text: kept once, not once per line.
const QString& ParcoursChaine::tamponPartage(QByteArrayView canonique) {
    // Consecutive lines with the same stamp reuse one string. The returned reference holds only
    // until the next call, so callers copy it at once.
    if (canonique != m_tamponOctets) {
        m_tamponOctets = canonique.toByteArray();
        m_tamponPrecedent = QString::fromUtf8(canonique);
    }
    return m_tamponPrecedent;
}

QString ParcoursChaine::tamponDe(const Enregistrement& ligne, const TableJournalisee& table) {
    return tamponPartage(tamponCanonique(ligne, table).toUtf8());
}

// A stamp line, `TABLE key=N stamp=value`, read on its bytes: an invoice's entry holds
// one for each line it invoices. False when the line is of another form.
bool ParcoursChaine::appliquerTampon(QByteArrayView ligne, qint64 sequence) {
    for (qsizetype i = 0; i < m_etats.size(); ++i) {
        const MotifTampon& motif = m_motifs[i];
        // Only the first table whose prefix starts the line is tried. Any failure after that
        // returns false, and `appliquer` falls back to full parsing.
        if (motif.debut.isEmpty() || !ligne.startsWith(motif.debut))
            continue;
        const QByteArrayView reste = ligne.sliced(motif.debut.size());
        const qsizetype milieu = reste.indexOf(motif.milieu);
        if (milieu < 0)
            return false;
        bool ok = false;
        const qint64 cle = reste.first(milieu).toLongLong(&ok);
        const QByteArrayView valeur = reste.sliced(milieu + motif.milieu.size());
        // Only `null`, or a quoted text with no inner quote or backslash, is taken as it stands,
        // since no escape needs undoing; any other value goes to the full parser. Example: `T
        // id=12 f="F-7"` gives key 12 and stamp `"F-7"`.
        const bool texteSimple = valeur.size() >= 2 && valeur.front() == '"' &&
                                 valeur.count('"') == 2 && valeur.back() == '"' &&
                                 !valeur.contains('\\');
        if (!ok || (valeur != "null" && !texteSimple))
            return false;
        Attendu* attendu = m_etats[i].trouver(cle);
        // A stamp on a row that no entry wrote marks a row from before the journal, and its
        // content hash stays empty.
        if (!attendu) {
            attendu = &m_etats[i].creer(cle);
            attendu->avantJournal = true;
        }
        attendu->tampon = tamponPartage(valeur);
        attendu->sequence = sequence;
        return true;
    }
    return false;
}

EtatTable* ParcoursChaine::etat(QAnyStringView table) {
    for (EtatTable& etat : m_etats)
        if (QAnyStringView::equal(etat.table().nom, table))
            return &etat;
    return nullptr;
}

namespace {

// An entry copied into a batch: its hashed text (previous hash, sequence, kind, moment,
// table, key and data, each but the last followed by a line feed), then its stored hash.
struct EntreeCopiee {
    enum Champ { precedent, evenement, moment, table, cle, donnees, stockee, nombreChamps };
    qint64 sequence = 0;
    std::array<Morceau, nombreChamps> champs{};
    size_t hachage = 0; // the span of the entry's hash
    size_t resume = 0;  // the span of its data's hash, for a sale line or a payment
    bool resumee = false;
};

using LotsEntrees = HachageParLots<EntreeCopiee>;

void copierEntree(LotsEntrees& lots, const LectureBrute& lecture) {
    std::string& octets = lots.courant().octets;
    EntreeCopiee copie;
    // Columns follow the select in `parcourir`: 0 sequence, 1 moment, 2 kind, 3 table, 4 key, 5
    // data, 6 previous hash, 7 stored hash.
    copie.sequence = lecture.entier(0);
    const auto copier = [&octets, &copie](EntreeCopiee::Champ champ, QByteArrayView texte) {
        copie.champs[champ].debut = octets.size();
        octets.append(texte.data(), size_t(texte.size()));
        copie.champs[champ].fin = octets.size();
    };
    const size_t debut = octets.size();
    copier(EntreeCopiee::precedent, lecture.texte(6));
    // 24 characters hold any 64-bit integer written in decimal.
    std::array<char, 24> sequence;
    octets += '\n';
    octets.append(
        sequence.data(),
        std::to_chars(sequence.data(), sequence.data() + sequence.size(), copie.sequence).ptr);
    // The hashed order puts the kind before the moment, which is not the select's column order.
    const std::array<std::pair<EntreeCopiee::Champ, int>, 5> suite{{{EntreeCopiee::evenement, 2},
                                                                    {EntreeCopiee::moment, 1},
                                                                    {EntreeCopiee::table, 3},
                                                                    {EntreeCopiee::cle, 4},
                                                                    {EntreeCopiee::donnees, 5}}};
    for (const auto& [champ, colonne] : suite) {
        octets += '\n';
        copier(champ, lecture.texte(colonne));
    }
    // The entry's hash spans everything copied from `debut`, before the stored hash is appended.
    // The returned index finds that hash in the batch's `resumes`.
    copie.hachage = lots.hacherDepuis(debut);
    const std::optional<Evenement> genre = evenementNomme(QUtf8StringView(lecture.texte(2)));
    copie.resumee = genre == Evenement::vente || genre == Evenement::paiement;
    // For a sale or a payment, a second hash covers the data alone, so `appliquer` need not hash
    // it again.
    if (copie.resumee)
        copie.resume = lots.hacherDepuis(copie.champs[EntreeCopiee::donnees].debut);
    // The stored hash is copied after both hash requests, so it stays out of what is hashed.
    copier(EntreeCopiee::stockee, lecture.texte(7));
    lots.courant().elements.push_back(copie);
}

} // namespace

// The entries are read as the bytes stored and hashed, a batch at a time, on a second
// thread while the next batch is read: a ten-year shop holds more than a million of them.
std::optional<QString> ParcoursChaine::parcourir(QSqlDatabase& base,
                                                 const std::optional<TeteJournal>& tete) {
    LectureBrute lecture(base, QStringLiteral("SELECT sequence, moment, evenement, nomtable, "
                                              "cle, donnees, precedent, empreinte FROM JOURNAL "
                                              "ORDER BY sequence"));
    // The head is the entry this post last saw; when there is none, nothing is required of it.
    const QByteArray empreinteTete = tete ? tete->empreinte.toLatin1() : QByteArray();
    bool teteVue = !tete;
    std::optional<QString> defaut;
    // Runs once per batch, after that batch's hashes are computed. Returning false stops the walk
    // at the first problem found.
    LotsEntrees lots([&](const LotsEntrees::Lot& lot) {
        for (const EntreeCopiee& copie : lot.elements) {
            const auto champ = [&lot, &copie](EntreeCopiee::Champ c) {
                const Morceau& m = copie.champs[c];
                return QByteArrayView(lot.octets.data() + m.debut, qsizetype(m.fin - m.debut));
            };
            const EntreeOctets entree{copie.sequence,
                                      champ(EntreeCopiee::moment),
                                      champ(EntreeCopiee::evenement),
                                      champ(EntreeCopiee::table),
                                      champ(EntreeCopiee::cle),
                                      champ(EntreeCopiee::donnees),
                                      champ(EntreeCopiee::precedent)};
            const QByteArrayView stockee = champ(EntreeCopiee::stockee);
            // The computed hash is compared as 64 hexadecimal characters.
            defaut = suivre(entree, stockee, enHexadecimal(lot.resumes[copie.hachage]),
                            copie.resumee ? &lot.resumes[copie.resume] : nullptr);
            if (defaut)
                return false;
            // The entry at the head's sequence must still carry the hash this post saw then.
            if (tete && entree.sequence == tete->sequence) {
                if (stockee != empreinteTete) {
                    defaut =
                        QStringLiteral("Entrée n° %1 : ce n'est plus celle que ce poste a vue.")
                            .arg(entree.sequence);
                    return false;
                }
                teteVue = true;
            }
        }
        return true;
    });
    bool poursuivre = true;
    // Reading stops once `avancer` returns false. The last batch is finished only when no stop
    // came.
    while (poursuivre && lecture.suivante()) {
        copierEntree(lots, lecture);
        poursuivre = lots.avancer();
    }
    if (poursuivre)
        lots.terminer();
    // A chain problem is reported first, then a read error, then the end checks.
    if (defaut)
        return defaut;
    if (!lecture.erreur().isEmpty())
        return QStringLiteral("Le journal n'a pas pu être lu : ") + lecture.erreur();
    m_derniere.empreinte = QString::fromLatin1(m_empreinte.data(), qsizetype(m_empreinte.size()));
    // Sequence 0 means no entry passed the chain checks.
    if (m_derniere.sequence == 0)
        return QStringLiteral("Le journal est vide : son entrée d'ouverture manque.");
    // No entry matched the head's sequence with the head's hash, so the journal ends before it.
    if (!teteVue)
        return QStringLiteral("Le journal s'arrête à l'entrée n° %1 alors que ce poste a vu "
                              "l'entrée n° %2 : des entrées ont été retirées.")
            .arg(m_derniere.sequence)
            .arg(tete->sequence);
    return std::nullopt;
}

std::optional<QString> ParcoursChaine::suivre(const EntreeOctets& entree, QByteArrayView empreinte,
                                              const std::array<char, 64>& calculee,
                                              const std::array<unsigned char, 32>* resume) {
    const qint64 attendue = m_derniere.sequence + 1;
    // Example: after entry 41, entry 43 reports entry 42 as missing, and entry 41 seen again
    // reports a duplicate.
    if (entree.sequence != attendue)
        return entree.sequence > attendue
                   ? QStringLiteral("Entrée n° %1 manquante : le journal passe de l'entrée n° %2 "
                                    "à l'entrée n° %3.")
                         .arg(attendue)
                         .arg(m_derniere.sequence)
                         .arg(entree.sequence)
                   : QStringLiteral("Entrée n° %1 en double.").arg(entree.sequence);
    if (empreinte != QByteArrayView(calculee.data(), qsizetype(calculee.size())))
        return entreeModifiee(entree.sequence);
    // The entry must name the previous entry's hash as computed here. Once the check above has
    // passed, the computed and stored hashes agree.
    if (entree.precedent != QByteArrayView(m_empreinte.data(), qsizetype(m_empreinte.size())))
        return QStringLiteral("Entrée n° %1 : elle ne suit pas l'entrée n° %2 (l'empreinte "
                              "précédente diffère).")
            .arg(entree.sequence)
            .arg(m_derniere.sequence);
    // State moves on only after all three checks, so a problem leaves `m_derniere` at the last
    // good entry.
    m_derniere.sequence = entree.sequence;
    m_empreinte = calculee;
    return appliquer(entree, resume);
}

std::optional<QString> ParcoursChaine::appliquer(const EntreeOctets& entree,
                                                 const std::array<unsigned char, 32>* resume) {
    const std::optional<Evenement> evenement = evenementNomme(QUtf8StringView(entree.evenement));
    if (!evenement)
        return QStringLiteral("Entrée n° %1 : genre « %2 » inconnu.")
            .arg(entree.sequence)
            .arg(QString::fromUtf8(entree.evenement));
    // Closings and duplicates change no row.
    if (*evenement == Evenement::cloture || *evenement == Evenement::duplicata)
        return std::nullopt;
    // A sale line or a payment is the one row its entry names: its text is the row's.
    EtatTable* seul = etat(QUtf8StringView(entree.table));
    if ((*evenement == Evenement::vente || *evenement == Evenement::paiement) && seul) {
        // The record is replaced whole: a removed or pre-journal row that is written again starts
        // anew, created by this entry.
        Attendu& attendu = seul->table().cleEntiere ? seul->creer(entree.cle.toLongLong())
                                                    : seul->creer(QString::fromUtf8(entree.cle));
        // The hash from the batch is used when one is given; otherwise the data is hashed here.
        attendu = Attendu{resume ? resumeDe(*resume) : resumeTexte(entree.donnees), tamponNul(),
                          entree.sequence, entree.sequence};
        return std::nullopt;
    }
    const bool tampons = *evenement == Evenement::facture || *evenement == Evenement::avoir ||
                         *evenement == Evenement::lettrage;
    // Each line of the data is one record. Empty data applies nothing.
    for (qsizetype debut = 0; debut < entree.donnees.size();) {
        const qsizetype saut = entree.donnees.indexOf('\n', debut);
        const qsizetype fin = saut < 0 ? entree.donnees.size() : saut;
        const QByteArrayView ligne = entree.donnees.sliced(debut, fin - debut);
        debut = fin + 1;
        // `facture`, `avoir` and `lettrage` entries try the byte path first.
        if (tampons && appliquerTampon(ligne, entree.sequence))
            continue;
        const auto lue = lireEnregistrements(QString::fromUtf8(ligne));
        if (!lue || lue->size() != 1)
            return QStringLiteral("Entrée n° %1 : son contenu est illisible.").arg(entree.sequence);
        appliquerLigne(lue->first(), entree.sequence, *evenement);
    }
    return std::nullopt;
}

void ParcoursChaine::appliquerLigne(const Enregistrement& ligne, qint64 sequence,
                                    Evenement evenement) {
    EtatTable* etatTable = etat(ligne.table);
    // Rows of tables the journal does not keep are ignored.
    if (!etatTable)
        return;
    if (evenement == Evenement::ouverture) {
        // The opening row is kept as the table's seal, which the rows from before the journal are
        // held against.
        etatTable->sceau = ligne;
        return;
    }
    if (evenement == Evenement::remplissage) {
        etatTable->remplissage = ligne;
        return;
    }
    const TableJournalisee& table = etatTable->table();
    const QString cle = cleEnregistrement(ligne);
    Attendu* attendu = etatTable->trouver(cle);
    if (evenement == Evenement::annulation) {
        const QString colonne = etatTable->remplissage.valeur(QStringLiteral("colonne")).toString();
        // A removed row with a value in the filled column is kept, so the filled column's check
        // can put it back in its place.
        if (!colonne.isEmpty() && !ligne.valeur(colonne).isNull())
            etatTable->retiresRemplis.append(ligne);
        // A removal of a row that no entry wrote concerns a row sealed at the opening, and that
        // row is kept as it was removed.
        if (!attendu) {
            etatTable->supprimesAvant.append(ligne);
            attendu = &etatTable->creer(cle);
            attendu->avantJournal = true;
        }
        // The hash stays as it was: the row is expected to be gone, not changed.
        attendu->supprime = true;
        attendu->sequence = sequence;
        return;
    }
    // This runs after the removal case. A stamp row changes only the stamp and the sequence, and
    // leaves the content hash.
    if (estTampon(ligne, table)) {
        if (!attendu) {
            attendu = &etatTable->creer(cle);
            attendu->avantJournal = true;
        }
        attendu->tampon = tamponDe(ligne, table);
        attendu->sequence = sequence;
        return;
    }
    // Any other row is a full write, which gives a fresh record created by this entry.
    etatTable->creer(cle) =
        Attendu{resumeLigne(ligne, table), tamponDe(ligne, table), sequence, sequence};
}
