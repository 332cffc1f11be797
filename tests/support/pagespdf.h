#pragma once

#include <QString>

// The number of pages of a PDF file, as pdfinfo reads it; -1 when it cannot.
int pagesDuPdf(const QString& chemin);
