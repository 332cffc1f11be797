// The main window showing a ticket of wine at 20 % and meat at 5.5 % in its ticket view, in
// a scratch shop, for a look under a real display. With a folder name, saves the screen
// as "vueticket.png" there and quits; with none, simply shows the window.
#include "accounts/comptesclients.h"
#include "controls/xpcmdbutton.h"
#include "core/contexteapplication.h"
#include "listecompte.h"
#include "sqlessai.h"
#include "testfolders.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TestFolders dossiers;
    ContexteApplication contexte{dossiers.programme()};
    ComptesClients fenetre{contexte};
    fenetre.Load();
    const QSqlDatabase& base = contexte.BaseDonnees;
    executerSql(base, QStringLiteral("INSERT INTO CLIENTS (numero, nom) VALUES (1, ?)"),
                {QStringLiteral("Traiteur du Marché")});
    const struct {
        const char* libelle;
        double prix, taux;
    } lignes[] = {
        {"Entrecôte FR123\r\n1,5 kg  x 25,9 €ht (€ht/ kg ) = 38,85 € ht", -38.85, 5.5},
        {"Vin rouge \r\n2 bouteille  x 12,5 €ht (€ht/ bouteille ) = 25,00 € ht", -25, 20},
        {"Gigot FR456\r\n2 kg  x 21 €ht (€ht/ kg ) = 42,00 € ht", -42, 5.5},
    };
    for (const auto& ligne : lignes)
        executerSql(base,
                    QStringLiteral("INSERT INTO OPERATIONS (numeroreservation, date, prix, "
                                   "paiement, libelle, tauxtva) VALUES (1, '2026-12-12 10:23:45', "
                                   "?, '   ', ?, ?)"),
                    {ligne.prix, QString::fromUtf8(ligne.libelle), ligne.taux});
    fenetre.show();
    fenetre.RafraichirListeClients(1);
    listeCompte(fenetre, "listetickets")->setCurrentRow(0);
    auto* afficher = fenetre.findChild<xpcmdbutton*>(QStringLiteral("AfficherTicket"));
    for (QTabWidget* onglets : fenetre.findChildren<QTabWidget*>())
        for (int i = 0; i < onglets->count(); ++i)
            if (onglets->widget(i)->isAncestorOf(afficher))
                onglets->setCurrentIndex(i);
    QTest::mouseClick(afficher, Qt::LeftButton);
    if (argc < 2)
        return application.exec();
    const QDir sortie(QString::fromLocal8Bit(argv[1]));
    QTimer::singleShot(800, &fenetre, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            sortie.filePath(QStringLiteral("vueticket.png")));
        QApplication::quit();
    });
    return application.exec();
}
