#pragma once

#include <QString>

enum class CouleurTexte { Noir, Vert, Rouge };

// Where the update check writes its log: a text cursor with a colour and a bold setting.
class JournalMiseAJour {
public:
    virtual ~JournalMiseAJour() = default;
    // Writes `texte` at the cursor; with `finLigne`, the cursor then goes to the next line.
    virtual void ecrire(const QString& texte, bool finLigne) = 0;
    virtual void couleur(CouleurTexte couleur) = 0;
    virtual void gras(bool gras) = 0;
};
