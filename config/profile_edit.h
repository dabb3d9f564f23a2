#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace norvel::profile {

// A key to set, with its names for matching and its bytes for writing.
struct KeyAssignment {
    QString section;
    QString key;
    QByteArray sectionBytes;
    QByteArray keyBytes;
    QByteArray valueBytes;
};

// The key to set in code page 936; nullopt for names or a value that would not read back
// as written, or text with no form in the code page.
std::optional<KeyAssignment> keyAssignment(const QString& section, const QString& key,
                                           const QString& value);

// The file bytes with the key set: the value of an existing key replaced in place, or the
// key added at the end of its section, or the section added at the end of the file. New
// lines take the file's own line break (CR LF for a file that has none yet).
QByteArray withKeySet(const QByteArray& original, const KeyAssignment& assignment);

} // namespace norvel::profile
