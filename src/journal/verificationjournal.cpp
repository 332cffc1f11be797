#include "journal/verificationjournal.h"

#include "journal/confrontationtables.h"
#include "journal/parcourschaine.h"

RapportJournal verifierJournal(QSqlDatabase& base, const std::optional<TeteJournal>& tete) {
    ParcoursChaine chaine;
    std::optional<QString> defaut = chaine.parcourir(base, tete);
    if (!defaut)
        defaut = confronterTables(base, chaine.etats());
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
