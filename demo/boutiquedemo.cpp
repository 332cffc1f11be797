/*
 * Builds the demo shop's database from scratch. genererBoutiqueDemo refuses a database already
 * there, makes both folders, then opens the database in a context that lives only inside a block.
 * remplir writes the catalogue, then the clients, then a year of sales through AnneeDemo, all
 * drawing on one Hasard seeded from the settings. The tallies and the animal codes come back
 * through out-parameters. On failure the database and its side files are removed; on success the
 * codes go into the settings file.
 */
#include "boutiquedemo.h"

#include "accounts/clients.h"
#include "cataloguedemo.h"
#include "core/contexteapplication.h"
#include "core/demarrage.h"
#include "core/parametreini.h"
#include "generation/clientsgeneres.h"
#include "generation/hasard.h"
#include "till/produits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

// An empty text becomes a null QVariant, so a missing address, phone, fax or email is handed on as
// no value rather than as an empty string.
QVariant ouNul(const QString& texte) {
    return texte.isEmpty() ? QVariant() : QVariant(texte);
}

// Through the client record's own writers, as the shop would type them in.
QString ecrireClients(QSqlDatabase& base, int nombre, Hasard& hasard) {
    // Numbers run from 1 to `nombre` inclusive, the range AnneeDemo is given. Each client draws
    // from the shared `hasard` in turn, so the same seed gives the same clients.
    for (int numero = 1; numero <= nombre; ++numero) {
        const ClientGenere genere = clientGenere(numero, hasard);
        // enregistrerClient fills in a record that ajouterClient must first create, so it runs
        // only after that succeeds. The first error stops the loop, and the clients before it stay
        // written.
        QString erreur = ajouterClient(base, numero, genere.nom);
        if (erreur.isEmpty())
            erreur = enregistrerClient(base, {numero, genere.nom, ouNul(genere.adresse),
                                              ouNul(genere.telephone), ouNul(genere.fax),
                                              ouNul(genere.email)});
        if (!erreur.isEmpty())
            return erreur;
    }
    return {};
}

// Every write is its own transaction, as at the till. They are not synced one by one:
// the year then takes seconds, not minutes, and a demo database cut short by a crash is
// simply made again. The file is closed complete.
QString remplir(ContexteApplication& contexte, const ReglagesDemo& reglages, BilanDemo& bilan,
                QMap<QString, QString>& codesBete) {
    QSqlDatabase& base = contexte.BaseDonnees;
    QSqlQuery(base).exec(QStringLiteral("PRAGMA synchronous=OFF"));
    // One generator serves the clients and then the year, in that order, so moving either step
    // changes the shop that a given seed produces.
    Hasard hasard(reglages.graine);
    QString erreur = ecrireCatalogueDemo(base);
    if (erreur.isEmpty())
        erreur = ecrireClients(base, reglages.clients, hasard);
    if (!erreur.isEmpty())
        return erreur;
    AnneeDemo annee(contexte, hasard, reglages.clients);
    // Plays the day after the same date a year earlier through `dernierJour`. For 2024-03-15 that
    // is 2023-03-16 to 2024-03-15, both included.
    erreur = annee.jouer(reglages.dernierJour.addYears(-1).addDays(1), reglages.dernierJour);
    // The tally is filled even when the year stopped early, but the caller drops it in that case.
    bilan = {familles(base).size(), catalogueDemo().size(), reglages.clients, annee.bilan()};
    codesBete = annee.codesBete();
    return erreur;
}

void supprimerBase(const QString& chemin) {
    for (const QString& suffixe : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(chemin + suffixe);
}

} // namespace

Resultat<BilanDemo> genererBoutiqueDemo(const ProgramLocation& programme,
                                        const QString& dossierParametres,
                                        const ReglagesDemo& reglages) {
    using R = Resultat<BilanDemo>;
    const QString chemin = programme.defaultDatabasePath();
    if (QFileInfo::exists(chemin))
        return R::echec(QStringLiteral("%1 existe déjà : la démonstration ne remplace aucune base.")
                            .arg(chemin));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // fails here.
    for (const QString& dossier : {programme.folder, dossierParametres})
        if (!QDir().mkpath(dossier))
            return R::echec(QStringLiteral("le dossier %1 ne peut être créé.").arg(dossier));
    BilanDemo bilan;
    QMap<QString, QString> codesBete;
    QString erreur;
    {
        ContexteApplication contexte(programme);
        erreur = contexte.ouvrirBaseDonnees(chemin);
        if (erreur.isEmpty())
            erreur = remplir(contexte, reglages, bilan, codesBete);
    }
    if (!erreur.isEmpty()) {
        // Removes the database file together with its "-wal" and "-shm" companions, so a later run
        // finds no database there.
        supprimerBase(chemin);
        return R::echec(erreur);
    }
    const QString parametres = QDir(dossierParametres).filePath(nomFichierParametres);
    // Writes one entry per traced family, under the "Code Bete" section and keyed by family name,
    // only once the whole database has been written.
    for (auto code = codesBete.cbegin(); code != codesBete.cend(); ++code)
        ParametreINI(QStringLiteral("Code Bete"), code.key(), code.value(), parametres, Ecrire,
                     programme);
    return {bilan, QString()};
}

QString decrireBilanDemo(const BilanDemo& bilan) {
    const BilanAnnee& annee = bilan.annee;
    // "dont" reads correctly because the invoice count already includes the credit notes.
    return QStringLiteral("%1 familles, %2 produits, %3 clients\n"
                          "%4 tickets, %5 lignes\n"
                          "%6 factures dont %7 avoirs, %8 paiements, %9 lettrages")
        .arg(bilan.familles)
        .arg(bilan.produits)
        .arg(bilan.clients)
        .arg(annee.tickets)
        .arg(annee.lignes)
        .arg(annee.factures)
        .arg(annee.avoirs)
        .arg(annee.paiements)
        .arg(annee.lettrages);
}
