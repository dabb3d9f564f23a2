#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace norvel {

// Files named "<kind>-<UTC time>.<extension>", the time as yyyyMMdd-HHmmss-zzz, so that
// names sort by age within a kind and the newest of a folder can be told. Times are unique
// within the program: two files in the same millisecond get consecutive milliseconds, and a
// name another program has just taken moves on to the next one.

// Writes `content` as a new stamped file in `folder` (created when missing), then removes
// the oldest stamped files of that extension beyond `keepNewest`. Returns the path written,
// or nothing when it could not be written. Files of other names are never touched.
[[nodiscard]] std::optional<QString> keepStampedFile(const QString& folder, const QString& kind,
                                                     const QString& extension,
                                                     const QByteArray& content, int keepNewest);

// The stamped files of `extension` in `folder`, full paths, oldest first.
QStringList stampedFiles(const QString& folder, const QString& extension);

} // namespace norvel
