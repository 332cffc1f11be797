#pragma once

#include <QByteArrayView>
#include <QImage>

// The picture of a device-independent bitmap carried by a metafile record; a null image
// when the bitmap is malformed, larger than its record says, or unreasonably large.
QImage imageDib(QByteArrayView dib);
