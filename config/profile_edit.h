#pragma once

#include <QByteArray>
#include <QString>

namespace norvel::profile {

// A key to set, with its names for matching and its bytes for writing.
struct KeyAssignment {
    QString section;
    QString key;
    QByteArray sectionBytes;
    QByteArray keyBytes;
    QByteArray valueBytes;
};

// The file bytes with the key set: the value of an existing key replaced in place, or the
// key added at the end of its section, or the section added at the end of the file. New
// lines take the file's own line break (CR LF for a file that has none yet).
QByteArray withKeySet(const QByteArray& original, const KeyAssignment& assignment);

} // namespace norvel::profile
