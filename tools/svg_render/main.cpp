// norvel-svg-render png PICTURE.svg PIXELS OUT.png
// norvel-svg-render ico PICTURE.svg OUT.ico
// Draws an SVG picture as a square PNG of PIXELS pixels, or as a Windows icon with the sizes
// Windows shows, from 16 to 256 pixels.
#include "config/whole_file.h"
#include "picture_files.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "norvel-svg-render: %s\n", qPrintable(message));
    return 1;
}

QImage draw(QSvgRenderer& picture, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    // The pictures hold no text, so drawing them needs neither fonts nor a screen.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool png = arguments.size() == 4 && arguments[0] == QLatin1String("png");
    const bool ico = arguments.size() == 3 && arguments[0] == QLatin1String("ico");
    if (!png && !ico) {
        return fail(
            QStringLiteral("usage: png PICTURE.svg PIXELS OUT.png | ico PICTURE.svg OUT.ico"));
    }
    QSvgRenderer picture(arguments[1]);
    if (!picture.isValid()) {
        return fail(arguments[1] + QStringLiteral(": not an SVG picture"));
    }
    // A picture that is not square is centred, not stretched.
    picture.setAspectRatioMode(Qt::KeepAspectRatio);
    QByteArray bytes;
    if (png) {
        const int pixels = arguments[2].toInt();
        if (pixels < 1 || pixels > 4096) {
            return fail(QStringLiteral("PIXELS must be 1 to 4096"));
        }
        bytes = pngFile(draw(picture, pixels));
    } else {
        QList<QImage> images;
        for (const int pixels : {16, 24, 32, 48, 64, 256}) {
            images.append(draw(picture, pixels));
        }
        bytes = iconFile(images);
    }
    const QString output = arguments.last();
    QString error;
    return norvel::writeWholeFile(output, bytes, error)
               ? 0
               : fail(output + QStringLiteral(": cannot be written: ") + error);
}
