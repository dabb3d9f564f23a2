// Code page 936 through Windows' own converter: Qt converts it only with ICU, which the
// Windows build of Qt goes without.
#include "config/gbk_text.h"

#include <windows.h>

namespace norvel {

namespace {

constexpr UINT kCodePage936 = 936;

// The text of `bytes`, or nothing when they hold a byte sequence that is no character.
std::optional<QString> decodeStrictly(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return QString();
    }
    const int size = MultiByteToWideChar(kCodePage936, MB_ERR_INVALID_CHARS, bytes.data(),
                                         int(bytes.size()), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(kCodePage936, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()),
                        reinterpret_cast<wchar_t*>(text.data()), size);
    return text;
}

} // namespace

// Most text decodes whole; otherwise character by character, one or two bytes each, a byte
// that starts no character becoming a replacement character.
QString GbkDecoder::decode(QByteArrayView bytes) {
    if (const std::optional<QString> whole = decodeStrictly(bytes)) {
        return *whole;
    }
    QString text;
    for (qsizetype at = 0; at < bytes.size();) {
        if (const auto pair =
                decodeStrictly(bytes.sliced(at, std::min<qsizetype>(2, bytes.size() - at)));
            pair && pair->size() == 1 && uchar(bytes[at]) >= 0x80) {
            text += *pair;
            at += 2;
        } else if (uchar(bytes[at]) < 0x80) {
            text += QChar(uchar(bytes[at]));
            ++at;
        } else {
            text += QChar(QChar::ReplacementCharacter);
            ++at;
        }
    }
    return text;
}

std::optional<QByteArray> encodeGbk(const QString& text) {
    if (text.isEmpty()) {
        return QByteArray();
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    BOOL replaced = FALSE;
    const int size = WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()),
                                         nullptr, 0, nullptr, &replaced);
    if (size == 0 || replaced) {
        return std::nullopt;
    }
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(kCodePage936, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(),
                        size, nullptr, nullptr);
    return bytes;
}

} // namespace norvel
