#include "config/gbk_text.h"

#include <QStringEncoder>
#include <algorithm>

namespace norvel {

namespace {

constexpr auto kCodePage936 = "GBK";

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; });
}

} // namespace

QString GbkDecoder::decode(QByteArrayView bytes) {
    // Code page 936 keeps ASCII as it is, and most of a settings file is ASCII.
    if (isAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    if (!decoder_) {
        decoder_.emplace(kCodePage936);
    }
    decoder_->resetState();
    QString text = decoder_->decode(bytes);
    // A character cut off at the end would stay pending and vanish, so that a value read
    // differently with and without a line break after it. A line break completes the piece
    // as it does in the file: the cut-off bytes become a replacement character.
    text += decoder_->decode(QByteArrayView("\n", 1));
    text.chop(1);
    return text;
}

std::optional<QByteArray> encodeGbk(const QString& text) {
    QStringEncoder encoder(kCodePage936, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        return std::nullopt;
    }
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace norvel
