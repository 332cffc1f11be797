#pragma once

#include <QString>
#include <functional>

class Surface;

// Writes a document as a PDF/A-1b file on A4 sheets, its fonts embedded: `composer` draws
// it on the sheets' surface. False when the file cannot be written.
bool ecrireDocumentPdf(const QString& chemin, const std::function<void(Surface&)>& composer);
