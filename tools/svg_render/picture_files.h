#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// The bytes of a PNG file of `image`.
QByteArray pngFile(const QImage& image);

// A Windows icon file holding `images` (256 pixels wide at most), each stored as PNG, as
// Windows reads them since Vista.
QByteArray iconFile(const QList<QImage>& images);
