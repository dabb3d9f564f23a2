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

QString ProfileSection::read(const QString& key, const QString& defaultValue, int width) const {
    const auto value = keys_.constFind(profile::foldName(key));
    return cutToWidth(value != keys_.constEnd() ? *value : defaultValue, width);
}

ProfileSnapshot::ProfileSnapshot(const QByteArray& fileBytes) {
    QHash<QString, QString>* sectionKeys = nullptr;
    profile::scanLines(fileBytes, [&](const profile::ProfileLine& line) {
        if (line.kind == profile::LineKind::Section) {
            sectionKeys = sections_.contains(line.name) ? nullptr : &sections_[line.name].keys_;
        } else if (line.kind == profile::LineKind::Key && sectionKeys &&
                   !sectionKeys->contains(line.name)) {
            sectionKeys->insert(line.name, line.value);
        }
        return true;
    });
}

QString ProfileSnapshot::read(const QString& section, const QString& key,
                              const QString& defaultValue, int width) const {
    return this->section(section).read(key, defaultValue, width);
}

ProfileSection ProfileSnapshot::section(const QString& name) const {
    return sections_.value(profile::foldName(name));
}

} // namespace norvel
