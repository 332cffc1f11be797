#pragma once

#include "about/journalmiseajour.h"

// The update log as a text: colours and bold as {vert}, {rouge}, {noir}, {gras}, the
// status mark as its characters, line ends as "\n".
class JournalEnregistre : public JournalMiseAJour {
public:
    void ecrire(const QString& texte, bool finLigne) override {
        m_texte += texte;
        if (finLigne)
            m_texte += QLatin1Char('\n');
    }
    void couleur(CouleurTexte couleur) override {
        m_texte += couleur == CouleurTexte::Vert    ? QStringLiteral("{vert}")
                   : couleur == CouleurTexte::Rouge ? QStringLiteral("{rouge}")
                                                    : QStringLiteral("{noir}");
    }
    void gras(bool gras) override {
        m_texte += gras ? QStringLiteral("{gras}") : QStringLiteral("{maigre}");
    }

    const QString& texte() const { return m_texte; }

private:
    QString m_texte;
};
