#include "config/gbk_text.h"

#include <QStringEncoder>

namespace norvel {

namespace {
constexpr auto kCodePage936 = "GBK";
}

GbkDecoder::GbkDecoder() : decoder_(kCodePage936) {}

QString GbkDecoder::decode(QByteArrayView bytes) {
    decoder_.resetState();
    return decoder_.decode(bytes);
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
