/*
 * Parses one line of a file-transfer script into a CommandeTransfert. The line is cut into words,
 * and the first word is looked up, ignoring case, among the accepted commands. The remaining words
 * are then checked against that command's parameter bounds. A command whose maximum is one
 * parameter gets the whole rest of the line instead, so an unquoted name with blanks stays whole.
 * An unknown word becomes Refuse; a wrong count keeps the verb but sets erreur.
 */
#include "about/commandetransfert.h"

#include <QHash>

namespace {

struct Forme {
    Verbe verbe;
    int minimum; // parameters
    int maximum;
};

const QHash<QString, Forme>& formes() {
    // GET and RECV map to the same verb. The bounds are inclusive, so DIR and LS take zero or one
    // name.
    static const QHash<QString, Forme> connues{
        {QStringLiteral("LCD"), {Verbe::Lcd, 1, 1}},   {QStringLiteral("GET"), {Verbe::Get, 1, 2}},
        {QStringLiteral("RECV"), {Verbe::Get, 1, 2}},  {QStringLiteral("CD"), {Verbe::Cd, 1, 1}},
        {QStringLiteral("CDUP"), {Verbe::Cdup, 0, 0}}, {QStringLiteral("PWD"), {Verbe::Pwd, 0, 0}},
        {QStringLiteral("SIZE"), {Verbe::Size, 1, 1}}, {QStringLiteral("DIR"), {Verbe::Dir, 0, 1}},
        {QStringLiteral("LS"), {Verbe::Ls, 0, 1}},
    };
    return connues;
}

// Words cut at blanks; a word in double quotes may hold blanks.
QStringList mots(const QString& ligne) {
    QStringList resultat;
    QString mot;
    bool guillemets = false;
    bool dansMot = false;
    for (const QChar c : ligne) {
        // A quote toggles quoting and is dropped from the word, but it still marks a word as
        // started, so a lone pair of quotes yields an empty word.
        if (c == QLatin1Char('"')) {
            guillemets = !guillemets;
            dansMot = true;
        } else if (c.isSpace() && !guillemets) {
            if (dansMot)
                resultat.append(mot);
            mot.clear();
            dansMot = false;
        } else {
            mot += c;
            dansMot = true;
        }
    }
    if (dansMot)
        resultat.append(mot);
    return resultat;
}

// The text after the command word, for the commands that take one name: a name holding
// blanks needs no quotes there (the download folder's path may hold some).
QString reste(const QString& ligne) {
    const QString texte = ligne.trimmed();
    qsizetype blanc = 0;
    while (blanc < texte.size() && !texte.at(blanc).isSpace())
        ++blanc;
    QString nom = texte.mid(blanc).trimmed();
    // Only one enclosing pair of quotes is stripped, and inner quotes are kept: CD "a b" gives a
    // b.
    if (nom.size() >= 2 && nom.startsWith(QLatin1Char('"')) && nom.endsWith(QLatin1Char('"')))
        nom = nom.mid(1, nom.size() - 2);
    return nom;
}

} // namespace

CommandeTransfert lireCommande(const QString& ligne) {
    CommandeTransfert commande;
    QStringList parties = mots(ligne);
    if (parties.isEmpty())
        return commande;
    commande.mot = parties.takeFirst();
    // The lookup uses the uppercased word, while mot keeps the case as written for the messages.
    const auto forme = formes().constFind(commande.mot.toUpper());
    if (forme == formes().constEnd()) {
        commande.verbe = Verbe::Refuse;
        commande.erreur = QStringLiteral("Commande refusée : ") + commande.mot;
        return commande;
    }
    commande.verbe = forme->verbe;
    // This applies only when a parameter was given, so CD alone still fails its minimum of one.
    if (forme->maximum == 1 && !parties.isEmpty())
        parties = QStringList{reste(ligne)};
    commande.parametres = parties;
    if (parties.size() < forme->minimum || parties.size() > forme->maximum)
        commande.erreur = QStringLiteral("Paramètres incorrects : ") + commande.mot;
    return commande;
}
