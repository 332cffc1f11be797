#pragma once

class QString;
class QWidget;

// A warning in a message box with one OK button, over `fenetre` and under its title.
void avertir(QWidget& fenetre, const QString& texte);
