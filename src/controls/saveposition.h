#pragma once

#include "core/programlocation.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>
#include <optional>

class QWidget;

// Remembers where a window was and how large it was, in section `Section` of the settings
// file `FichierINI`: "Positions" (left|top|width|height in twips, kept while the window is
// in its normal state), "PositionsTaille" (0 normal, 1 minimised, 2 maximised) and
// "Visible" ("OUI"/"NON"). The window is put back at its stored place when the component
// is started, and once more at the first poll; after that the window is polled once a
// second and every change is written. A stored place that lies off every screen is ignored.
// The component takes no room: it is a plain object owned by the window it watches.
class SavePosition : public QObject {
    Q_OBJECT

public:
    explicit SavePosition(QWidget& fenetre,
                          const ProgramLocation& programme = ProgramLocation::current());

    // Attaches to `Fenetre`, takes the file (unless empty) and the section, puts the window
    // back at its stored place and state, and starts polling.
    void init(QWidget& Fenetre, const QString& FichierINI, const QString& Section_INI);

    // A component `SavePosition1` placed on `fenetre` and started with `init`.
    static SavePosition* attacher(QWidget& fenetre, const QString& FichierINI,
                                  const QString& Section_INI,
                                  const ProgramLocation& programme = ProgramLocation::current());

    QString FichierINI;
    QString Section;

    QTimer& Timer1() { return m_timer; }

    // One tick of `Timer1`.
    void Timer1Timer();

    static constexpr int intervalle = 1000;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QString lire(const QString& cle, const QString& defaut) const;
    void ecrire(const QString& cle, const QString& valeur) const;
    std::optional<QRect> placeStockee() const;
    void placer(const QRect& place);
    void appliquerEtat();
    void noterChangements();

    QWidget* m_fenetre;
    ProgramLocation m_programme;
    QTimer m_timer;
    bool m_attache = false;
    bool m_initialise = false;
    QRect m_place; // twips; unset counts as 0
    bool m_visible = false;
};
