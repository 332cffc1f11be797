#pragma once

#include <QString>
#include <Qt>

class ContexteApplication;
class Impression;
class QAbstractItemView;
class QWidget;

// Opens invoice `numero` in the print preview beside `appelant`, the window showing client
// `clientCourant` (whose unpaid invoices and payments the reminder lists). The preview is
// created at the first call and reused while it stays open; closing it unloads it. A
// `duplicata` is an invoice issued before: each print or PDF of it is noted in the journal.
Impression& ouvrirApercuFacture(ContexteApplication& contexte, QWidget& appelant,
                                const QString& numero, int clientCourant, bool duplicata = false);

// The reprint buttons: opens, as a duplicate, the invoice of the row selected in `liste`, whose
// number is kept beside the row under `roleNumero`. The page list of an open preview is emptied
// first; with no row selected nothing else happens.
void reimprimerFacture(ContexteApplication& contexte, QWidget& appelant,
                       const QAbstractItemView& liste, int clientCourant,
                       int roleNumero = Qt::UserRole);
