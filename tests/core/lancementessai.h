#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a run of the start-up helper printed.
struct SortieEssai {
    QString base;
    bool ouverte = false;
    QStringList messages;
    QList<qint64> lignes;
    bool termineNormalement = false;
    int code = -1;
};

// Runs the start-up helper (essaidemarrage) with `arguments`. When the tests run as
// root, the helper is copied into `dossierCopie` and run as the unprivileged user
// "nobody", for whom permissions mean what they mean for a shop's user.
SortieEssai lancerEssai(const QStringList& arguments, const QString& dossierCopie);

// Hands the folder `racine` and everything under it to "nobody" when the tests run as
// root, so that the helper can use them; nothing to do otherwise.
void confierANobody(const QString& racine);

// Gives the owner back every right on the folders and files under `racine`, so that
// the temporary folders of a test can be removed.
void rendreModifiable(const QString& racine);

// Parses the helper's printed lines.
SortieEssai lireSortie(const QByteArray& texte);
