#include "core/journal.h"

#include "core/empreinte.h"
#include "core/requeteliee.h"
#include "core/tetejournal.h"

#include <QSqlQuery>

#include <array>

namespace {

const std::array<QString, 10> nomsEvenements = {
    QStringLiteral("vente"),       QStringLiteral("annulation"), QStringLiteral("facture"),
    QStringLiteral("avoir"),       QStringLiteral("duplicata"),  QStringLiteral("paiement"),
    QStringLiteral("lettrage"),    QStringLiteral("cloture"),    QStringLiteral("ouverture"),
    QStringLiteral("remplissage"),
};

} // namespace

QString nomEvenement(Evenement evenement) {
    return nomsEvenements[static_cast<size_t>(evenement)];
}

std::optional<Evenement> evenementNomme(const QString& nom) {
    for (size_t i = 0; i < nomsEvenements.size(); ++i)
        if (nomsEvenements[i] == nom)
            return static_cast<Evenement>(i);
    return std::nullopt;
}

QString empreinteInitiale() {
    return QString(64, QLatin1Char('0'));
}

QString momentJournal(const QDateTime& moment) {
    const QDateTime local = moment.toLocalTime();
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

QString empreinteEntree(const EntreeJournal& entree) {
    const QString texte = entree.precedent + QLatin1Char('\n') + QString::number(entree.sequence) +
                          QLatin1Char('\n') + entree.evenement + QLatin1Char('\n') + entree.moment +
                          QLatin1Char('\n') + entree.table + QLatin1Char('\n') + entree.cle +
                          QLatin1Char('\n') + entree.donnees;
    return empreinteSha256(texte.toUtf8());
}

std::optional<EntreeJournal> derniereEntree(QSqlDatabase& base, QString& erreur) {
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT sequence, moment, evenement, nomtable, cle, donnees, precedent, "
                       "empreinte FROM JOURNAL ORDER BY sequence DESC LIMIT 1"),
        {}, &erreur);
    if (!requete || !requete->next())
        return std::nullopt;
    return EntreeJournal{requete->value(0).toLongLong(), requete->value(1).toString(),
                         requete->value(2).toString(),   requete->value(3).toString(),
                         requete->value(4).toString(),   requete->value(5).toString(),
                         requete->value(6).toString(),   requete->value(7).toString()};
}

Resultat<EntreeJournal> journaliser(QSqlDatabase& base, Evenement evenement, const QString& table,
                                    const QString& cle, const QString& donnees,
                                    const QDateTime& moment) {
    using R = Resultat<EntreeJournal>;
    QString erreur;
    const std::optional<EntreeJournal> derniere = derniereEntree(base, erreur);
    if (!erreur.isEmpty())
        return R::echec(echecJournal(erreur));
    // Stored texts are never null: an entry without a table or key holds empty texts.
    const auto texte = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    EntreeJournal entree{derniere ? derniere->sequence + 1 : 1,
                         momentJournal(moment),
                         nomEvenement(evenement),
                         texte(table),
                         texte(cle),
                         texte(donnees),
                         derniere ? derniere->empreinte : empreinteInitiale(),
                         QString()};
    entree.empreinte = empreinteEntree(entree);
    if (!executerRequete(base,
                         QStringLiteral("INSERT INTO JOURNAL (sequence, moment, evenement, "
                                        "nomtable, cle, donnees, precedent, empreinte) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {entree.sequence, entree.moment, entree.evenement, entree.table,
                          entree.cle, entree.donnees, entree.precedent, entree.empreinte},
                         &erreur))
        return R::echec(echecJournal(erreur));
    retenirEntree(base.connectionName(), {entree.sequence, entree.empreinte});
    return {entree, QString()};
}

QString echecJournal(const QString& raison) {
    return QStringLiteral("le journal n'a pas pu être écrit : ") + raison;
}
