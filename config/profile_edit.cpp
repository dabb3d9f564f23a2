#include "config/profile_edit.h"

#include "config/gbk_text.h"
#include "config/profile_lines.h"

namespace norvel::profile {

namespace {

// Where the key goes: its present value, or the end of the last line of its section that
// is not blank (so that blank lines before the next section stay below the added key).
struct KeyPlace {
    bool sectionFound = false;
    qsizetype insertAt = 0;
    qsizetype valueBegin = -1;
    qsizetype valueEnd = -1;
};

KeyPlace findKeyPlace(const QByteArray& bytes, const QString& section, const QString& key) {
    KeyPlace place;
    scanLines(bytes, [&](const ProfileLine& line) {
        if (line.kind == LineKind::Section) {
            if (place.sectionFound) {
                return false;
            }
            place.sectionFound = line.name == section;
            place.insertAt = line.end;
            return true;
        }
        if (!place.sectionFound) {
            return true;
        }
        if (line.kind == LineKind::Key && line.name == key) {
            place.valueBegin = line.valueBegin;
            place.valueEnd = line.contentEnd;
            return false;
        }
        if (!line.blank) {
            place.insertAt = line.end;
        }
        return true;
    });
    return place;
}

QByteArray lineBreakOf(const QByteArray& bytes) {
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0) {
        return "\r\n";
    }
    return newline > 0 && bytes[newline - 1] == '\r' ? "\r\n" : "\n";
}

// Lines inserted at `position` need a line break before them when they follow the last
// line of a file that does not end with one.
QByteArray inserted(const QByteArray& bytes, qsizetype position, const QByteArray& lines,
                    const QByteArray& lineBreak) {
    const bool afterUnterminatedLine = position > 0 && bytes[position - 1] != '\n';
    return (afterUnterminatedLine ? lineBreak : QByteArray()) + lines;
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// Names that would not read back as written are refused: a line break splits the line, a
// "]" ends the section name early, an "=" ends the key early, a key starting with "["
// would read as a section.
bool isWritableName(const QString& section, const QString& key) {
    const QString trimmedKey = key.trimmed();
    return !section.trimmed().isEmpty() && !trimmedKey.isEmpty() && !hasLineBreak(section) &&
           !hasLineBreak(key) && !section.contains(u']') && !key.contains(u'=') &&
           !trimmedKey.startsWith(u'[');
}

} // namespace

std::optional<KeyAssignment> keyAssignment(const QString& section, const QString& key,
                                           const QString& value) {
    if (!isWritableName(section, key) || hasLineBreak(value)) {
        return std::nullopt;
    }
    auto sectionBytes = encodeGbk(section.trimmed());
    auto keyBytes = encodeGbk(key.trimmed());
    auto valueBytes = encodeGbk(value);
    if (!sectionBytes || !keyBytes || !valueBytes) {
        return std::nullopt;
    }
    return KeyAssignment{section, key, *sectionBytes, *keyBytes, *valueBytes};
}

QByteArray withKeySet(const QByteArray& original, const KeyAssignment& assignment) {
    const KeyPlace place =
        findKeyPlace(original, foldName(assignment.section), foldName(assignment.key));
    const QByteArray lineBreak = lineBreakOf(original);
    const QByteArray keyLine = assignment.keyBytes + '=' + assignment.valueBytes + lineBreak;
    QByteArray bytes = original;
    if (!place.sectionFound) {
        const QByteArray sectionLines = '[' + assignment.sectionBytes + ']' + lineBreak + keyLine;
        return bytes + inserted(bytes, bytes.size(), sectionLines, lineBreak);
    }
    if (place.valueBegin >= 0) {
        return bytes.replace(place.valueBegin, place.valueEnd - place.valueBegin,
                             assignment.valueBytes);
    }
    return bytes.insert(place.insertAt, inserted(bytes, place.insertAt, keyLine, lineBreak));
}

} // namespace norvel::profile
