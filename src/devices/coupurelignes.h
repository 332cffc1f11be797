#pragma once

#include <QByteArray>
#include <QList>

// A printed text (one byte a character) cut into lines of at most `colonnes` characters:
// at the last blank that fits, the blank dropped, and a word longer than a line cut where
// the line ends, so no character is lost. An empty text gives one empty line.
QList<QByteArray> couperLignes(const QByteArray& texte, int colonnes);
