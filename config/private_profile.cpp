#include "config/private_profile.h"

#include "config/gbk_text.h"
#include "config/profile_cache.h"
#include "config/profile_edit.h"
#include "config/profile_lines.h"

#include <QFile>
#include <QSaveFile>

namespace norvel {

namespace {

// The first `width` characters, never splitting a character outside the basic plane.
QString cutToWidth(const QString& text, int width) {
    qsizetype units = 0;
    for (int count = 0; count < width && units < text.size(); ++count) {
        const bool pair = text[units].isHighSurrogate() && units + 1 < text.size() &&
                          text[units + 1].isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return text.left(units);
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

std::optional<profile::KeyAssignment> assignment(const QString& section, const QString& key,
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
    return profile::KeyAssignment{section, key, *sectionBytes, *keyBytes, *valueBytes};
}

std::optional<QByteArray> currentBytes(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// Written under a temporary name and renamed over the file, so that a failure half way
// never leaves a damaged file behind.
bool replaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

PrivateProfile::PrivateProfile(QString filePath) : filePath_(std::move(filePath)) {}

QString PrivateProfile::read(const QString& section, const QString& key,
                             const QString& defaultValue, int width) const {
    const auto index = profile::profileIndex(filePath_);
    const auto keys = index->constFind(profile::foldName(section));
    if (keys != index->constEnd()) {
        const auto value = keys->constFind(profile::foldName(key));
        if (value != keys->constEnd()) {
            return cutToWidth(*value, width);
        }
    }
    return cutToWidth(defaultValue, width);
}

bool PrivateProfile::write(const QString& section, const QString& key, const QString& value) const {
    const auto toSet = assignment(section, key, value);
    const auto original = currentBytes(filePath_);
    if (!toSet || !original) {
        return false;
    }
    return replaceFile(filePath_, profile::withKeySet(*original, *toSet));
}

} // namespace norvel
