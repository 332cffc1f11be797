// The controls side by side. With two file names, saves a picture of the window to the
// first, then opens a full-screen window on the dimmed screen and saves the screen to the
// second, and quits; with none, simply shows the window.
#include "controls/boutoneclaire.h"
#include "controls/buttonskin.h"
#include "controls/librairiegraphique.h"
#include "controls/picturebox.h"
#include "controls/ticketdecaisse.h"
#include "controls/xpcmdbutton.h"
#include "controls/xptopbuttons.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

// init runs before any text is added, and repositionnementTick runs once after all the lines are
// in. The Merguez entry holds a "\r\n", so one call puts two rows on the tape.
void fillTape(TicketDeCaisse& tape) {
    tape.init();
    const char* lines[] = {"Entrecôte",
                           "1,5 kg x 25,9 = -38,85",
                           "Rôti de porc",
                           "0,8 kg x 14,5 = -11,6",
                           "Merguez\r\n12 x 0,9 = -10,8",
                           "------------------",
                           "Total : 61,25 €ttc"};
    for (const char* line : lines)
        tape.AjoutTexte(QString::fromUtf8(line));
    tape.repositionnementTick();
}

void addButtons(QWidget& parent) {
    const char* captions[] = {"AjouterClient", "Facturation", "Supprimer", "Quitter"};
    // Four command buttons stacked 40 px apart at x 360 (y 20, 60, 100, 140). They are looked up
    // below by the same text they were built with.
    for (int i = 0; i < 4; ++i) {
        auto* button = new xpcmdbutton(QString::fromUtf8(captions[i]), &parent);
        button->setGeometry(360, 20 + i * 40, 130, 30);
    }
    parent.findChild<xpcmdbutton*>(QStringLiteral("Facturation"))->setState(1);
    parent.findChild<xpcmdbutton*>(QStringLiteral("Supprimer"))->setEnabled(false);
    const char* products[] = {"Entrecôte", "Côte de boeuf", "Rôti de porc"};
    // Product buttons are 73 px wide and placed 78 px apart, at x 360, 438 and 516. Each space in
    // a caption becomes "\r\n", so "Côte de boeuf" is drawn on three lines.
    for (int i = 0; i < 3; ++i) {
        auto* product = new BoutonEclaire(QStringLiteral("Consommation(%1)").arg(i), &parent);
        product->setCaption(
            QString::fromUtf8(products[i]).replace(QLatin1Char(' '), QLatin1String("\r\n")));
        product->setGeometry(360 + i * 78, 190, 73, 57);
    }
    // Top buttons with values 0 to 3 go at x 360, 386, 412 and 438. A fifth, sized 21×21 at x 464,
    // is made next and disabled as the last one found.
    for (int value = 0; value < 4; ++value) {
        auto* top = new xptopbuttons(&parent);
        top->setValue(value);
        top->move(360 + value * 26, 270);
    }
    (new xptopbuttons(&parent))->setGeometry(464, 270, 21, 21);
    parent.findChildren<xptopbuttons*>().constLast()->setEnabled(false);
}

// A frameless top-level window. Its pink PictureBox holds a panel with a filled background, which
// carries a tape, a Quitter button and a top button.
void showDimmedWindow(const QString& screenFile) {
    auto* window = new QWidget(nullptr, Qt::FramelessWindowHint);
    auto* dessin = new PictureBox(window);
    dessin->setBackgroundColour(QColor(255, 128, 128));
    auto* fond = new QWidget(dessin);
    fond->setAutoFillBackground(true);
    fond->resize(420, 260);
    auto* tape = new TicketDeCaisse(fond);
    tape->setGeometry(10, 10, 200, 240);
    fillTape(*tape);
    auto* quitter = new xpcmdbutton(QStringLiteral("Quitter"), fond);
    quitter->setGeometry(300, 210, 100, 36);
    (new xptopbuttons(fond))->move(390, 5);
    Librairie_Graphique::PeindreFondFenetre(*dessin, *fond);
    window->show();
    // Half a second after showing, grabWindow(0) captures the whole primary screen, not just this
    // window, and saves it before quitting the application.
    QTimer::singleShot(500, window, [screenFile] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(screenFile);
        QApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Contrôles"));
    window.resize(620, 320);
    auto* tape = new TicketDeCaisse(&window);
    tape->setObjectName(QStringLiteral("Ticketcaisse"));
    tape->setGeometry(20, 20, 320, 280);
    fillTape(*tape);
    addButtons(window);
    window.show();
    // With fewer than two file names, including exactly one, the window simply stays open until it
    // is closed.
    if (argc < 3)
        return application.exec();
    const QString windowFile = QString::fromLocal8Bit(argv[1]);
    const QString screenFile = QString::fromLocal8Bit(argv[2]);
    // After 300 ms the window is on screen. The hot and pressed looks are drawn directly, so the
    // saved picture shows them without a real pointer. The dimmed window then takes over and quits
    // the application.
    QTimer::singleShot(300, &window, [&window, windowFile, screenFile] {
        // The looks of a pointer over one button and a press on another.
        window.findChild<xpcmdbutton*>(QStringLiteral("Quitter"))->DrawCell(CellHot);
        window.findChild<BoutonEclaire*>(QStringLiteral("Consommation(2)"))->DrawCell(CellPressed);
        window.grab().save(windowFile);
        showDimmedWindow(screenFile);
    });
    return application.exec();
}
