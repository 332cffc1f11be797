#pragma once

#include <QString>

// Downloads are written only inside the download folder: a local name is relative, holds
// no "..", and reaches the folder through no link. Sub-folders of a name are created.
struct CheminLocal {
    QString chemin; // where the file is written; empty when refused
    QString erreur; // why it is refused
};

CheminLocal cheminTelechargement(const QString& dossier, const QString& nom);

// Whether `demande` names the folder `dossier` itself, links resolved.
bool memeDossier(const QString& demande, const QString& dossier);
