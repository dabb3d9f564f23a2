#include "picture_files.h"

#include <QBuffer>
#include <QDataStream>

namespace {

constexpr quint16 kIconType = 1;
constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;

// 256 is written as 0, the format's way of saying it.
quint8 sizeByte(int pixels) {
    return quint8(pixels >= 256 ? 0 : pixels);
}

} // namespace

QByteArray pngFile(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray iconFile(const QList<QImage>& images) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << kIconType << quint16(images.size());
    QList<QByteArray> pictures;
    quint32 offset = kHeaderSize + kEntrySize * images.size();
    for (const QImage& image : images) {
        pictures.append(pngFile(image));
        out << sizeByte(image.width()) << sizeByte(image.height()) << quint8(0) << quint8(0)
            << quint16(1) << quint16(32) << quint32(pictures.last().size()) << offset;
        offset += pictures.last().size();
    }
    for (const QByteArray& picture : pictures) {
        out.writeRawData(picture.constData(), int(picture.size()));
    }
    return file;
}
