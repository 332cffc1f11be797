#include "journal/parcourschaine.h"

#include "core/requeteliee.h"

namespace {

// A row that names only its key and its stamp: a later change of a row already written.
bool estTampon(const Enregistrement& ligne, const TableJournalisee& table) {
    if (table.tampon.isEmpty())
        return false;
    const QStringList cle = table.ordre.split(QStringLiteral(", "));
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
    for (const TableJournalisee& table : tablesJournalisees())
        m_etats.append(EtatTable(table));
}

// The stamps of an invoice's lines are one text: kept once, not once per line.
QString ParcoursChaine::tamponDe(const Enregistrement& ligne, const TableJournalisee& table) {
    const QString tampon = tamponCanonique(ligne, table);
    if (tampon != m_tamponPrecedent)
        m_tamponPrecedent = tampon;
    return m_tamponPrecedent;
}

EtatTable* ParcoursChaine::etat(const QString& table) {
    for (EtatTable& etat : m_etats)
        if (etat.table().nom == table)
            return &etat;
    return nullptr;
}

std::optional<QString> ParcoursChaine::parcourir(QSqlDatabase& base,
                                                 const std::optional<TeteJournal>& tete) {
    QString erreur;
    auto requete = executerRequete(
        base,
        QStringLiteral("SELECT sequence, moment, evenement, nomtable, cle, donnees, precedent, "
                       "empreinte FROM JOURNAL ORDER BY sequence"),
        {}, &erreur);
    if (!requete)
        return QStringLiteral("Le journal n'a pas pu être lu : ") + erreur;
    bool teteVue = !tete;
    while (requete->next()) {
        const EntreeJournal entree{requete->value(0).toLongLong(), requete->value(1).toString(),
                                   requete->value(2).toString(),   requete->value(3).toString(),
                                   requete->value(4).toString(),   requete->value(5).toString(),
                                   requete->value(6).toString(),   requete->value(7).toString()};
        if (auto defaut = suivre(entree))
            return defaut;
        if (tete && entree.sequence == tete->sequence) {
            if (entree.empreinte != tete->empreinte)
                return QStringLiteral("Entrée n° %1 : ce n'est plus celle que ce poste a vue.")
                    .arg(entree.sequence);
            teteVue = true;
        }
    }
    if (m_derniere.sequence == 0)
        return QStringLiteral("Le journal est vide : son entrée d'ouverture manque.");
    if (!teteVue)
        return QStringLiteral("Le journal s'arrête à l'entrée n° %1 alors que ce poste a vu "
                              "l'entrée n° %2 : des entrées ont été retirées.")
            .arg(m_derniere.sequence)
            .arg(tete->sequence);
    return std::nullopt;
}

std::optional<QString> ParcoursChaine::suivre(const EntreeJournal& entree) {
    const qint64 attendue = m_derniere.sequence + 1;
    if (entree.sequence != attendue)
        return entree.sequence > attendue
                   ? QStringLiteral("Entrée n° %1 manquante : le journal passe de l'entrée n° %2 "
                                    "à l'entrée n° %3.")
                         .arg(attendue)
                         .arg(m_derniere.sequence)
                         .arg(entree.sequence)
                   : QStringLiteral("Entrée n° %1 en double.").arg(entree.sequence);
    if (empreinteEntree(entree) != entree.empreinte)
        return entreeModifiee(entree.sequence);
    if (entree.precedent != m_derniere.empreinte)
        return QStringLiteral("Entrée n° %1 : elle ne suit pas l'entrée n° %2 (l'empreinte "
                              "précédente diffère).")
            .arg(entree.sequence)
            .arg(m_derniere.sequence);
    m_derniere = {entree.sequence, entree.empreinte};
    return appliquer(entree);
}

std::optional<QString> ParcoursChaine::appliquer(const EntreeJournal& entree) {
    const std::optional<Evenement> evenement = evenementNomme(entree.evenement);
    if (!evenement)
        return QStringLiteral("Entrée n° %1 : genre « %2 » inconnu.")
            .arg(entree.sequence)
            .arg(entree.evenement);
    if (*evenement == Evenement::cloture || *evenement == Evenement::duplicata)
        return std::nullopt;
    // A sale line or a payment is the one row its entry names: its text is the row's.
    EtatTable* seul = etat(entree.table);
    if ((*evenement == Evenement::vente || *evenement == Evenement::paiement) && seul) {
        Attendu& attendu = seul->creer(entree.cle);
        attendu =
            Attendu{resumeTexte(entree.donnees), tamponNul(), entree.sequence, entree.sequence};
        return std::nullopt;
    }
    const auto lignes = lireEnregistrements(entree.donnees);
    if (!lignes)
        return QStringLiteral("Entrée n° %1 : son contenu est illisible.").arg(entree.sequence);
    for (const Enregistrement& ligne : *lignes)
        appliquerLigne(ligne, entree, *evenement);
    return std::nullopt;
}

void ParcoursChaine::appliquerLigne(const Enregistrement& ligne, const EntreeJournal& entree,
                                    Evenement evenement) {
    EtatTable* etatTable = etat(ligne.table);
    if (!etatTable)
        return;
    if (evenement == Evenement::ouverture) {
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
        if (!colonne.isEmpty() && !ligne.valeur(colonne).isNull())
            etatTable->retiresRemplis.append(ligne);
        if (!attendu) {
            etatTable->supprimesAvant.append(ligne);
            attendu = &etatTable->creer(cle);
            attendu->avantJournal = true;
        }
        attendu->supprime = true;
        attendu->sequence = entree.sequence;
        return;
    }
    if (estTampon(ligne, table)) {
        if (!attendu) {
            attendu = &etatTable->creer(cle);
            attendu->avantJournal = true;
        }
        attendu->tampon = tamponDe(ligne, table);
        attendu->sequence = entree.sequence;
        return;
    }
    etatTable->creer(cle) = Attendu{resumeLigne(ligne, table), tamponDe(ligne, table),
                                    entree.sequence, entree.sequence};
}
