#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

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
    bool blank = false; // nothing but blanks
    QString name;       // Section or Key: trimmed and case-folded
    QString value;      // Key: trimmed
};

// Section and key names match without regard to case or surrounding blanks. A name
// passed as a temporary is folded in place.
QString foldName(QString name);

// Calls `visit` with each line in order until it returns false.
void scanLines(const QByteArray& bytes, const std::function<bool(const ProfileLine&)>& visit);

} // namespace norvel::profile
