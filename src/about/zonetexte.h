#pragma once

#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>

// A picture box with a text cursor: texts are written one after the other in the current
// colour and bold setting, a line end moves the cursor to the start of the next line, and
// what was written stays until cleared. A text too long for the box wraps at its edge;
// when the text passes the bottom, the newest lines stay in view. Characters of code 129
// (U+0081), which no font draws, show as the font's missing-character mark.
class ZoneTexte : public QWidget {
    Q_OBJECT

public:
    explicit ZoneTexte(QWidget* parent = nullptr);
    ~ZoneTexte() override;

    void Cls();
    void Print(const QString& texte, bool finLigne);

    QColor ForeColor() const { return m_couleur; }
    void setForeColor(const QColor& couleur) { m_couleur = couleur; }
    bool FontBold() const { return m_gras; }
    void setFontBold(bool gras) { m_gras = gras; }

    // What was written, line ends as "\n".
    QString texte() const { return m_texte; }
    // The colour the character at `position` of texte() was written in.
    QColor couleurA(qsizetype position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextCharFormat format() const;

    QTextDocument m_document;
    QTextCursor m_curseur;
    QString m_texte;
    QList<QColor> m_couleurs; // one per character of m_texte
    QColor m_couleur;
    bool m_gras = false;
};
