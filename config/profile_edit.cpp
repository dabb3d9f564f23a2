#include "config/profile_edit.h"

#include "config/profile_lines.h"

#include <algorithm>
#include <vector>

namespace norvel::profile {

namespace {

using Lines = std::vector<ProfileLine>;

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

Lines::const_iterator findSection(const Lines& lines, const QString& section) {
    return std::find_if(lines.begin(), lines.end(), [&](const ProfileLine& line) {
        return line.kind == LineKind::Section && line.name == section;
    });
}

Lines::const_iterator sectionEnd(Lines::const_iterator header, const Lines& lines) {
    return std::find_if(std::next(header), lines.end(),
                        [](const ProfileLine& line) { return line.kind == LineKind::Section; });
}

// The last line of the section that is not blank, so that blank lines separating it from
// the next section stay below the added key.
const ProfileLine& lastFilledLine(Lines::const_iterator header, Lines::const_iterator end,
                                  const QByteArray& bytes) {
    auto last = header;
    for (auto line = header; line != end; ++line) {
        if (!QByteArrayView(bytes)
                 .sliced(line->begin, line->contentEnd - line->begin)
                 .trimmed()
                 .isEmpty()) {
            last = line;
        }
    }
    return *last;
}

} // namespace

QByteArray withKeySet(const QByteArray& original, const KeyAssignment& assignment) {
    const Lines lines = scanLines(original);
    const QByteArray lineBreak = lineBreakOf(original);
    const QByteArray keyLine = assignment.keyBytes + '=' + assignment.valueBytes + lineBreak;
    QByteArray bytes = original;

    const auto header = findSection(lines, foldName(assignment.section));
    if (header == lines.end()) {
        const QByteArray sectionLines = '[' + assignment.sectionBytes + ']' + lineBreak + keyLine;
        return bytes + inserted(bytes, bytes.size(), sectionLines, lineBreak);
    }
    const auto end = sectionEnd(header, lines);
    const QString key = foldName(assignment.key);
    const auto existing = std::find_if(std::next(header), end, [&](const ProfileLine& line) {
        return line.kind == LineKind::Key && line.name == key;
    });
    if (existing != end) {
        return bytes.replace(existing->valueBegin, existing->contentEnd - existing->valueBegin,
                             assignment.valueBytes);
    }
    const ProfileLine& last = lastFilledLine(header, end, original);
    return bytes.insert(last.end, inserted(bytes, last.end, keyLine, lineBreak));
}

} // namespace norvel::profile
