#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace norvel::profile {

enum class LineKind { Other, Section, Key };

// One line of a profile file, located by byte offsets so that a write can replace a
// value and leave every other byte where it was.
struct ProfileLine {
    qsizetype begin = 0;      // first byte of the line
    qsizetype contentEnd = 0; // end of the text, before the CR LF or LF
    qsizetype end = 0;        // after the line break
    qsizetype valueBegin = 0; // Key: first byte after the '='
    LineKind kind = LineKind::Other;
    QString name;  // Section or Key: trimmed and case-folded
    QString value; // Key: trimmed
};

// Section and key names match without regard to case or surrounding blanks.
QString foldName(const QString& name);

std::vector<ProfileLine> scanLines(const QByteArray& bytes);

} // namespace norvel::profile
