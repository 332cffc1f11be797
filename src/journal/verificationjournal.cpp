#include "journal/verificationjournal.h"

#include "core/dialecte.h"
#include "journal/confrontationtables.h"
#include "journal/parcourschaine.h"

#include <QSqlQuery>

// The journal and the tables are read in one transaction that sees one moment of the
// database, so that a sale another till writes meanwhile is either in both or in neither
// (reading holds no till up). A caller already inside a transaction reads in its own.
RapportJournal verifierJournal(QSqlDatabase& base, const std::optional<TeteJournal>& tete) {
    const bool lecture = QSqlQuery(base).exec(dialecte(base).debutLecture);
    ParcoursChaine chaine;
    std::optional<QString> defaut = chaine.parcourir(base, tete);
    if (!defaut)
        defaut = confronterTables(base, chaine.etats());
    if (lecture)
        QSqlQuery(base).exec(QStringLiteral("ROLLBACK"));
    if (defaut)
        return {false, *defaut, chaine.derniere()};
    return {true, QStringLiteral("Journal intègre"), chaine.derniere()};
}

RapportJournal verifierEtRetenir(QSqlDatabase& base, const QString& fichierTete) {
    RapportJournal rapport = verifierJournal(base, lireTete(fichierTete));
    if (rapport.integre)
        ecrireTete(fichierTete, rapport.derniere);
    return rapport;
}
