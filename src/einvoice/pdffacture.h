#pragma once

#include <QString>
#include <functional>

class ContexteApplication;
class Surface;

// What writing an invoice's PDF gave: whether the file was written, and the sentence the
// user is told (why the file holds no Factur-X XML), empty when there is nothing to say.
struct PdfFacture {
    bool ecrit = false;
    QString message;
};

// Writes invoice or credit note `numero` as a PDF at `chemin`, `composer` drawing its
// pages as for any PDF: a Factur-X file when the invoice kept its totals per rate and
// the shop's data are complete, else a plain PDF/A (with the reason when it is not an
// invoice written before the totals per rate).
PdfFacture ecrirePdfFacture(const QString& chemin, const std::function<void(Surface&)>& composer,
                            const ContexteApplication& contexte, const QString& numero);
