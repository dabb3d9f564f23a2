#include "config/profile_lines.h"

#include "config/gbk_text.h"

namespace norvel::profile {

namespace {

// A section line is "[name]" after optional blanks; a "[" without "]" is no section and
// is read like any other line.
bool parseSection(const QByteArray& bytes, GbkDecoder& decoder, ProfileLine& line) {
    const QByteArrayView text =
        QByteArrayView(bytes).sliced(line.begin, line.contentEnd - line.begin);
    if (!text.trimmed().startsWith('[')) {
        return false;
    }
    const QString trimmed = decoder.decode(text).trimmed();
    const qsizetype close = trimmed.indexOf(u']');
    if (close < 0) {
        return false;
    }
    line.kind = LineKind::Section;
    line.name = foldName(trimmed.mid(1, close - 1));
    return true;
}

// In code page 936 the byte '=' is never part of a two-byte character, so the first
// '=' byte is the separator in the text as well as in the bytes.
void parseKey(const QByteArray& bytes, GbkDecoder& decoder, ProfileLine& line) {
    const qsizetype offset =
        QByteArrayView(bytes).sliced(line.begin, line.contentEnd - line.begin).indexOf('=');
    if (offset < 0) {
        return;
    }
    const qsizetype equals = line.begin + offset;
    const QString name =
        foldName(decoder.decode(QByteArrayView(bytes).sliced(line.begin, equals - line.begin)));
    if (name.isEmpty()) {
        return;
    }
    line.kind = LineKind::Key;
    line.name = name;
    line.valueBegin = equals + 1;
    line.value = decoder
                     .decode(QByteArrayView(bytes).sliced(line.valueBegin,
                                                          line.contentEnd - line.valueBegin))
                     .trimmed();
}

ProfileLine locateLine(const QByteArray& bytes, qsizetype begin) {
    ProfileLine line;
    line.begin = begin;
    const qsizetype newline = bytes.indexOf('\n', begin);
    line.end = newline < 0 ? bytes.size() : newline + 1;
    line.contentEnd = newline < 0 ? bytes.size() : newline;
    if (newline > begin && bytes[newline - 1] == '\r') {
        --line.contentEnd;
    }
    line.blank =
        QByteArrayView(bytes).sliced(line.begin, line.contentEnd - line.begin).trimmed().isEmpty();
    return line;
}

} // namespace

QString foldName(QString name) {
    return std::move(name).trimmed().toCaseFolded();
}

void scanLines(const QByteArray& bytes, const std::function<bool(const ProfileLine&)>& visit) {
    GbkDecoder decoder;
    for (qsizetype begin = 0; begin < bytes.size();) {
        ProfileLine line = locateLine(bytes, begin);
        if (!parseSection(bytes, decoder, line)) {
            parseKey(bytes, decoder, line);
        }
        if (!visit(line)) {
            return;
        }
        begin = line.end;
    }
}

} // namespace norvel::profile
