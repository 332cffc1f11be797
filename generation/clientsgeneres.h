#pragma once

#include <QString>

class Hasard;

// One row of CLIENTS as the generator writes it; empty texts are stored as null.
struct ClientGenere {
    int numero = 0;
    QString nom;
    QString adresse; // several lines joined by CR LF
    QString telephone;
    QString fax;
    QString email;
};

// Client `numero`: mostly private customers ("Lefèvre Anaïs"), some trade customers
// whose names carry quotes and accents ("L'Épicerie d'Anaïs", "Bistrot \"Le Zinc\"").
ClientGenere clientGenere(int numero, Hasard& hasard);
