/*
 * Builds generated client records from fixed lists of first names, surnames, trade names, streets
 * and towns, taking every choice from one Hasard. clientGenere makes its draws in a fixed order,
 * but some draws happen only on some paths. The values taken from the seed therefore depend on
 * earlier outcomes, and reordering or adding a draw changes every later client.
 */
#include "generation/clientsgeneres.h"

#include "generation/hasard.h"

namespace {

const QList<QString>& prenoms() {
    static const QList<QString> liste = {
        QStringLiteral("Anaïs"),    QStringLiteral("Hélène"),  QStringLiteral("Jérôme"),
        QStringLiteral("François"), QStringLiteral("Loïc"),    QStringLiteral("Zoé"),
        QStringLiteral("Noël"),     QStringLiteral("Gaëlle"),  QStringLiteral("Marie"),
        QStringLiteral("Pierre"),   QStringLiteral("Céline"),  QStringLiteral("André"),
        QStringLiteral("Chloé"),    QStringLiteral("Raphaël"), QStringLiteral("Inès"),
        QStringLiteral("Étienne"),  QStringLiteral("Léa"),     QStringLiteral("Jean-Luc"),
        QStringLiteral("Maëlys"),   QStringLiteral("Agnès")};
    return liste;
}

const QList<QString>& noms() {
    static const QList<QString> liste = {
        QStringLiteral("Lefèvre"),   QStringLiteral("Dupré"),    QStringLiteral("Bénard"),
        QStringLiteral("Martin"),    QStringLiteral("Moreau"),   QStringLiteral("D'Almeida"),
        QStringLiteral("Lemaître"),  QStringLiteral("Girard"),   QStringLiteral("Rousseau"),
        QStringLiteral("Chevalier"), QStringLiteral("Gauthier"), QStringLiteral("L'Hôte"),
        QStringLiteral("Mercier"),   QStringLiteral("Brûlé"),    QStringLiteral("Fournier"),
        QStringLiteral("Da Costa"),  QStringLiteral("Perrin"),   QStringLiteral("Noël"),
        QStringLiteral("Caron"),     QStringLiteral("Faure")};
    return liste;
}

// Ten trade names, several with straight quotes, French guillemets or apostrophes.
const QList<QString>& commerces() {
    static const QList<QString> liste = {QStringLiteral("L'Épicerie d'Anaïs"),
                                         QStringLiteral("Restaurant Le Bœuf d'Or"),
                                         QStringLiteral("Bistrot \"Le Zinc\""),
                                         QStringLiteral("Traiteur « Chez Mémé »"),
                                         QStringLiteral("Cantine de l'école Jules-Ferry"),
                                         QStringLiteral("Hôtel du Lac"),
                                         QStringLiteral("Brasserie de la Gare"),
                                         QStringLiteral("Crêperie Ty Güzel"),
                                         QStringLiteral("Maison de retraite Les Tilleuls"),
                                         QStringLiteral("Auberge du Vieux Moulin")};
    return liste;
}

const QList<QString>& rues() {
    static const QList<QString> liste = {
        QStringLiteral("rue des Lilas"),           QStringLiteral("avenue Jean-Jaurès"),
        QStringLiteral("place de l'Église"),       QStringLiteral("boulevard Gambetta"),
        QStringLiteral("chemin du Château-d'Eau"), QStringLiteral("rue Émile-Zola")};
    return liste;
}

const QList<QString>& villes() {
    static const QList<QString> liste = {
        QStringLiteral("69003 Lyon"), QStringLiteral("42000 Saint-Étienne"),
        QStringLiteral("38200 Vienne"), QStringLiteral("01000 Bourg-en-Bresse")};
    return liste;
}

// A leading 0 and one digit drawn between 1 and 7, then four two-digit groups padded with zeros,
// such as "04 07 93 10 55".
QString numeroTelephone(Hasard& hasard) {
    QString texte = QStringLiteral("0%1").arg(hasard.entier(1, 7));
    for (int paire = 0; paire < 4; ++paire)
        texte += QStringLiteral(" %1").arg(hasard.entier(0, 99), 2, 10, QLatin1Char('0'));
    return texte;
}

} // namespace

ClientGenere clientGenere(int numero, Hasard& hasard) {
    ClientGenere client;
    client.numero = numero;
    // About 15 % of clients are trade customers. The flag also decides below whether a fax may be
    // drawn.
    const bool commerce = hasard.chance(0.15);
    // One draw per statement: the order of evaluation of arguments is unspecified, and
    // the same seed must give the same clients with any compiler.
    if (commerce) {
        client.nom = hasard.parmi(commerces());
    } else {
        const QString nom = hasard.parmi(noms());
        // Private customers are stored surname first, then first name.
        client.nom = nom + QLatin1Char(' ') + hasard.parmi(prenoms());
    }
    if (hasard.chance(0.8)) {
        const int numeroRue = hasard.entier(1, 120);
        const QString rue = hasard.parmi(rues());
        // The first arg fills %1 with the street number, and the second fills %2 and %3 with
        // street and town. This gives, for example, "12 rue des Lilas" and "69003 Lyon" on two
        // lines.
        client.adresse =
            QStringLiteral("%1 %2\r\n%3").arg(numeroRue).arg(rue, hasard.parmi(villes()));
    }
    if (hasard.chance(0.7))
        client.telephone = numeroTelephone(hasard);
    // Short-circuiting keeps private customers from taking the fax draw. They never get a fax, and
    // their draw sequence is shorter than a trade customer's.
    if (commerce && hasard.chance(0.5))
        client.fax = numeroTelephone(hasard);
    if (hasard.chance(0.4))
        client.email = QStringLiteral("client%1@exemple.fr").arg(numero);
    return client;
}
