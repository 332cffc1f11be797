#include "comptesclients.h"

#include <QApplication>
#include <QFont>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("plixor_boucherie: no display found (DISPLAY is not set); start it from a "
                   "graphical session.\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    ContexteApplication contexte;
    ComptesClients fenetre(contexte);
    fenetre.Load();
    fenetre.show();
    return application.exec();
}
