#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace norvel {

// Decodes code page 936 text piece by piece. Undecodable bytes, a character cut off at the
// end included, become replacement characters; nothing carries over between pieces.
class GbkDecoder {
  public:
    QString decode(QByteArrayView bytes);

  private:
    std::optional<QStringDecoder> decoder_; // opened for the first text that is not ASCII
};

// Encodes to code page 936; nullopt when a character has no form there, so that nothing
// is ever stored as a question mark.
std::optional<QByteArray> encodeGbk(const QString& text);

} // namespace norvel
