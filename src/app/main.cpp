#include "ficheclients.h"

#include <QApplication>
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
    ContexteApplication contexte;
    ficheclients fenetre(contexte);
    fenetre.show();
    return application.exec();
}
