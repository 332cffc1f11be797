/*
 * Opens an invoice in a print preview that is a direct child of the calling window. The preview is
 * created on first use and reused while it stays open, and the reprint action drives it from the
 * invoice selected in a list.
 */
#include "printing/apercufacture.h"

#include "printing/impression.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

namespace {

// Only direct children named "Impression" are searched, so a preview belonging to another window
// is never reused.
Impression* apercuOuvert(QWidget& appelant) {
    return appelant.findChild<Impression*>(QStringLiteral("Impression"),
                                           Qt::FindDirectChildrenOnly);
}

} // namespace

Impression& ouvrirApercuFacture(ContexteApplication& contexte, QWidget& appelant,
                                const QString& numero, int clientCourant, bool duplicata) {
    Impression* apercu = apercuOuvert(appelant);
    if (!apercu) {
        apercu = new Impression(contexte, &appelant);
        // WA_DeleteOnClose destroys the preview when it is closed, so the next call finds no child
        // and creates a new one.
        apercu->setAttribute(Qt::WA_DeleteOnClose);
    }
    apercu->ouvrirFacture(numero, clientCourant, duplicata);
    return *apercu;
}

void reimprimerFacture(ContexteApplication& contexte, QWidget& appelant,
                       const QAbstractItemView& liste, int clientCourant, int roleNumero) {
    // The page list is cleared before the selection is checked, so it is emptied even when nothing
    // opens.
    if (Impression* apercu = apercuOuvert(appelant))
        apercu->controles().numeropage->clear();
    const QModelIndexList choisies = liste.selectionModel()->selectedIndexes();
    if (choisies.isEmpty())
        return;
    // Only the first selected index is used; an empty number under roleNumero opens nothing.
    const QString numero = choisies.first().data(roleNumero).toString();
    if (numero.isEmpty())
        return;
    ouvrirApercuFacture(contexte, appelant, numero, clientCourant, true);
}
