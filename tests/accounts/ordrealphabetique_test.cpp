#include "accounts/ordrealphabetique.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Client {
    int numero;
    QString nom;
};

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The rows' texts once sorted by the order kept between rebuilds.
QStringList trier(OrdreAlphabetique& ordre, const QList<Client>& clients) {
    LignesClients lignes;
    for (const Client& client : clients)
        lignes.ajouter(client.numero, client.nom.toUtf8());
    ordre.trier(lignes);
    QStringList textes;
    for (qsizetype i = 0; i < lignes.taille(); ++i)
        textes.append(lignes.texte(i));
    return textes;
}

// The order the list has always had: each name's French sort key, equal names in the
// order given.
QStringList attendu(QList<Client> clients) {
    const QCollator collateur(QLocale(QLocale::French, QLocale::France));
    std::stable_sort(clients.begin(), clients.end(), [&](const Client& a, const Client& b) {
        return collateur.sortKey(a.nom).compare(collateur.sortKey(b.nom)) < 0;
    });
    QStringList textes;
    for (const Client& client : clients)
        textes.append(client.nom + QLatin1Char('[') + QString::number(client.numero) +
                      QLatin1Char(']'));
    return textes;
}

} // namespace

// Case, accents, ligatures, apostrophes, empty and repeated names, each list sorted by the
// same order in turn as rebuilds do: names renamed, removed and added between them.
TEST(OrdreAlphabetiqueTest, SortsAsTheFrenchCollatorWhateverTheNamesKeptFromBefore) {
    const QList<Client> listes[] = {
        {{1, s("Zoé")},        {2, s("petit")},      {3, s("Éric")},   {4, s("eric")},
         {5, s("Eric")},       {6, s("éric")},       {7, s("Œuvre")},  {8, s("oeuvre")},
         {9, s("L'Épicerie")}, {10, s("Lepicerie")}, {11, QString()},  {12, s("petit")},
         {13, s("Côte")},      {14, s("cote")},      {15, s("coté")},  {16, s("côté")},
         {17, s("A[B")},       {18, s("10 rue")},    {19, s("2 rue")}, {20, s("Ça")}},
        {{1, s("Zoé")},
         {2, s("Petit")},
         {3, s("Éric")},
         {5, s("Eric")},
         {6, s("éric")},
         {8, s("oeuvre")},
         {11, QString()},
         {12, s("petit")},
         {13, s("côte")},
         {16, s("côté")},
         {21, s("Cote")},
         {22, s("Éric")}},
        {{1, s("Zoé")}, {3, s("Éric")}, {22, s("Éric")}},
        {},
        {{30, s("eric")}, {31, s("Éric")}, {32, s("Zoe")}, {33, s("zoé")}},
    };
    OrdreAlphabetique ordre;
    for (const QList<Client>& clients : listes) {
        EXPECT_EQ(trier(ordre, clients), attendu(clients));
        EXPECT_EQ(trier(ordre, clients), attendu(clients));
    }
}
