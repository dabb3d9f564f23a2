#pragma once

#include <QByteArray>
#include <QString>

namespace norvel {

// Writes `bytes` under a temporary name and renames it over `path`, so that a failure half
// way never leaves a damaged file behind. On failure `error` gets the system's reason.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString& error);

} // namespace norvel
