#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A plain document of lines (printing/documentlignes.h) printed on A4 or written as a PDF
// file from a window, `parent`, whose title heads the messages; `quoi` names the document
// in them ("la clôture").

// Prints on the default printer. Without a printer, asks whether to write a PDF file
// instead: true when the user wants it.
bool imprimerLignes(QWidget* parent, const QString& quoi, const QStringList& lignes);
// Asks where to write the PDF file (`nom` proposed in the home folder), then writes it.
void enregistrerLignesPdf(QWidget* parent, const QString& quoi, const QString& nom,
                          const QStringList& lignes);
// Writes the lines to `chemin`; false, the user told, when it cannot.
bool ecrireLignesPdf(QWidget* parent, const QString& chemin, const QStringList& lignes);
