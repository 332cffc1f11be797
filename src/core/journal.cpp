/*
 * Builds and stores the journal's hash-chained entries. journaliser reads the last entry's number
 * and hash, numbers the new entry one higher (or 1, with 64 zeros as its previous hash), hashes it
 * over its UTF-8 bytes, and inserts it. After a successful insert it hands the new number and hash
 * to retenirEntree, keyed by the connection's name. Event kinds map to their stored names by
 * position in nomsEvenements.
 */
#include "core/journal.h"

#include "core/empreinte.h"
#include "core/requeteliee.h"
#include "core/tetejournal.h"

#include <QSqlQuery>

#include <array>

namespace {

// Indexed by the enum's value, so the names must follow the order in which Evenement declares its
// kinds.
const std::array<QString, 10> nomsEvenements = {
    QStringLiteral("vente"),       QStringLiteral("annulation"), QStringLiteral("facture"),
    QStringLiteral("avoir"),       QStringLiteral("duplicata"),  QStringLiteral("paiement"),
    QStringLiteral("lettrage"),    QStringLiteral("cloture"),    QStringLiteral("ouverture"),
    QStringLiteral("remplissage"),
};

// The chain's last entry, by its number and hash: all a new entry needs of it.
std::optional<TeteJournal> derniereEntree(QSqlDatabase& base, QString& erreur) {
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT sequence, empreinte FROM JOURNAL ORDER BY sequence DESC LIMIT 1"),
        {}, &erreur);
    // An empty journal and a failed query both give nullopt; the caller tells them apart by
    // `erreur`.
    if (!requete || !requete->next())
        return std::nullopt;
    return TeteJournal{requete->value(0).toLongLong(), requete->value(1).toString()};
}

} // namespace

QString nomEvenement(Evenement evenement) {
    // There is no bounds check, so `evenement` must be one of the declared kinds.
    return nomsEvenements[static_cast<size_t>(evenement)];
}

// Exact, case-sensitive match on the stored name; an unknown name gives nullopt.
std::optional<Evenement> evenementNomme(QAnyStringView nom) {
    for (size_t i = 0; i < nomsEvenements.size(); ++i)
        if (QAnyStringView::equal(nomsEvenements[i], nom))
            return static_cast<Evenement>(i);
    return std::nullopt;
}

QString empreinteInitiale() {
    // The first entry's previous hash: 64 zeros, as long as a hash text.
    return QString(64, QLatin1Char('0'));
}

QString momentJournal(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    // The local time is turned into a fixed offset equal to its own, so the text that ISODate
    // writes carries that offset, as in the header's example.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString empreinteEntree(const EntreeJournal& entree) {
    const QByteArray moment = entree.moment.toUtf8(), evenement = entree.evenement.toUtf8(),
                     table = entree.table.toUtf8(), cle = entree.cle.toUtf8(),
                     donnees = entree.donnees.toUtf8(), precedent = entree.precedent.toUtf8();
    // Hashing works on bytes, so this overload and the byte overload give the same hash for the
    // same stored texts.
    const std::array<char, 64> empreinte = empreinteEntree(
        EntreeOctets{entree.sequence, moment, evenement, table, cle, donnees, precedent});
    return QString::fromLatin1(empreinte.data(), qsizetype(empreinte.size()));
}

std::array<char, 64> empreinteEntree(const EntreeOctets& entree) {
    // The parts go in the order previous hash, sequence, event, moment, table, key, data. This
    // order differs from the struct's fields, and changing it changes every hash. A sequence of 42
    // is hashed as the text "42".
    const QByteArray sequence = QByteArray::number(entree.sequence);
    const QByteArrayView saut("\n");
    return empreinteMorceaux({entree.precedent, saut, sequence, saut, entree.evenement, saut,
                              entree.moment, saut, entree.table, saut, entree.cle, saut,
                              entree.donnees});
}

Resultat<EntreeJournal> journaliser(QSqlDatabase& base, Evenement evenement, const QString& table,
                                    const QString& cle, const QString& donnees,
                                    const QDateTime& moment) {
    using R = Resultat<EntreeJournal>;
    QString erreur;
    const std::optional<TeteJournal> derniere = derniereEntree(base, erreur);
    // A failed read refuses the entry. Numbering from 1 instead would start a second chain.
    if (!erreur.isEmpty())
        return R::echec(echecJournal(erreur));
    // Stored texts are never null: an entry without a table or key holds empty texts.
    const auto texte = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    // If the last entry is 41 with hash H, the new entry is 42 and its previous hash is H.
    EntreeJournal entree{derniere ? derniere->sequence + 1 : 1,
                         momentJournal(moment),
                         nomEvenement(evenement),
                         texte(table),
                         texte(cle),
                         texte(donnees),
                         derniere ? derniere->empreinte : empreinteInitiale(),
                         QString()};
    // The entry's own hash is not one of the hashed parts, so it is filled in only after the hash
    // is computed.
    entree.empreinte = empreinteEntree(entree);
    if (!executerRequete(base,
                         QStringLiteral("INSERT INTO JOURNAL (sequence, moment, evenement, "
                                        "nomtable, cle, donnees, precedent, empreinte) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {entree.sequence, entree.moment, entree.evenement, entree.table,
                          entree.cle, entree.donnees, entree.precedent, entree.empreinte},
                         &erreur))
        return R::echec(echecJournal(erreur));
    // The head is only recorded once the insert has succeeded.
    retenirEntree(base.connectionName(), {entree.sequence, entree.empreinte});
    return {entree, QString()};
}

QString echecJournal(const QString& raison) {
    return QStringLiteral("le journal n'a pas pu être écrit : ") + raison;
}
