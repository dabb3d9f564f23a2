#include "config/profile_snapshot.h"

#include "config/profile_lines.h"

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

} // namespace

ProfileSnapshot::ProfileSnapshot(const QByteArray& fileBytes) {
    QHash<QString, QString>* sectionKeys = nullptr;
    profile::scanLines(fileBytes, [&](const profile::ProfileLine& line) {
        if (line.kind == profile::LineKind::Section) {
            sectionKeys = keys_.contains(line.name) ? nullptr : &keys_[line.name];
        } else if (line.kind == profile::LineKind::Key && sectionKeys &&
                   !sectionKeys->contains(line.name)) {
            sectionKeys->insert(line.name, line.value);
        }
        return true;
    });
}

QString ProfileSnapshot::read(const QString& section, const QString& key,
                              const QString& defaultValue, int width) const {
    const auto sectionKeys = keys_.constFind(profile::foldName(section));
    if (sectionKeys != keys_.constEnd()) {
        const auto value = sectionKeys->constFind(profile::foldName(key));
        if (value != sectionKeys->constEnd()) {
            return cutToWidth(*value, width);
        }
    }
    return cutToWidth(defaultValue, width);
}

} // namespace norvel
