/*
 * Entry point: passes the arguments after the program name to lancerCommande.
 */
#include "outils/commandes.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    return lancerCommande(QCoreApplication::arguments().mid(1));
}
