#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace norvel {

// Decodes code page 936 text piece by piece. Undecodable bytes become replacement
// characters; nothing carries over from one piece to the next.
class GbkDecoder {
  public:
    GbkDecoder();
    QString decode(QByteArrayView bytes);

  private:
    QStringDecoder decoder_;
};

// Encodes to code page 936; nullopt when a character has no form there, so that nothing
// is ever stored as a question mark.
std::optional<QByteArray> encodeGbk(const QString& text);

} // namespace norvel
