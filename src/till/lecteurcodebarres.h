#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QKeyEvent;
class QWidget;

// Tells a barcode reader acting as a keyboard from a person at the keys by their pace.
// The digits reach the till as they always do; the watcher only notes when each came.
// Thirteen digits in a row, each within `ecartMaxMs` of the one before, then Enter or a
// pause, are a code: `codeLu` is emitted, so the till can undo what the digits did, and
// the Enter that ends it is kept from the till. No person types that fast; a reader
// types a code in a few milliseconds a key.
class LecteurCodeBarres : public QObject {
    Q_OBJECT

public:
    // The longest gap between two keys of one code.
    static constexpr int ecartMaxMs = 30;

    explicit LecteurCodeBarres(QObject* parent = nullptr);

    // Watches the keys typed on `controle`.
    void surveiller(QWidget* controle);

Q_SIGNALS:
    // A first digit after a pause: what the till shows is what a code would restore.
    void rafaleCommencee();
    void codeLu(const QString& code);

protected:
    bool eventFilter(QObject* cible, QEvent* event) override;

private:
    bool touche(const QKeyEvent& touche);
    void conclure();

    QString m_chiffres;
    QElapsedTimer m_derniere;
    QTimer m_pause;
};
