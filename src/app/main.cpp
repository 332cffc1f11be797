#include "accounts/comptesclients.h"
#include "core/surveillancesignaux.h"

#include <QApplication>
#include <QFont>
#include <QTimer>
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
    // A shutdown or a logout ends the program as closing the main window does; once
    // asked, no further message box waits for a click, start-up messages included.
    SurveillanceSignaux signaux;
    QObject::connect(&signaux, &SurveillanceSignaux::arretDemande, &fenetre, [&fenetre] {
        fenetre.close();
        QCoreApplication::exit(0);
    });
    fenetre.Load();
    if (signaux.arretRecu())
        return 0;
    fenetre.show();
    // The till is built as soon as the window is up, so that even its first opening and
    // first sale are as quick as the next ones.
    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.caisse(); });
    return application.exec();
}
