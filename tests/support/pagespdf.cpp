/*
 * Runs pdfinfo on the file, waiting at most a minute, and reads the count from its "Pages:" line.
 */
#include "pagespdf.h"

#include <QProcess>
#include <gtest/gtest.h>

int pagesDuPdf(const QString& chemin) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {chemin});
    EXPECT_TRUE(pdfinfo.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    // mid(6) skips the six characters of "Pages:". Output with no such line, including none at
    // all, gives -1.
    for (const QString& ligne : sortie.split(QLatin1Char('\n')))
        if (ligne.startsWith(QStringLiteral("Pages:")))
            return ligne.mid(6).trimmed().toInt();
    return -1;
}
