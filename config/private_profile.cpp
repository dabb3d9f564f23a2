#include "config/private_profile.h"

#include "config/profile_edit.h"
#include "config/whole_file.h"

#include <QFile>

namespace norvel {

namespace {

// Whole files are read and written in one go, past the device's buffer.
constexpr auto kWholeFileRead = QIODevice::ReadOnly | QIODevice::Unbuffered;

std::optional<QByteArray> currentBytes(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(kWholeFileRead)) {
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

PrivateProfile::PrivateProfile(QString filePath) : filePath_(std::move(filePath)) {}

QString PrivateProfile::read(const QString& section, const QString& key,
                             const QString& defaultValue, int width) const {
    return snapshot().read(section, key, defaultValue, width);
}

// A file that cannot be read reads like a missing one.
ProfileSnapshot PrivateProfile::snapshot() const {
    QFile file(filePath_);
    return file.open(kWholeFileRead) ? ProfileSnapshot(file.readAll()) : ProfileSnapshot();
}

bool PrivateProfile::write(const QString& section, const QString& key, const QString& value) const {
    return write({{section, key, value}});
}

bool PrivateProfile::write(const std::vector<ProfileEntry>& entries) const {
    std::vector<profile::KeyAssignment> toSet;
    for (const ProfileEntry& entry : entries) {
        if (auto assignment = profile::keyAssignment(entry.section, entry.key, entry.value)) {
            toSet.push_back(std::move(*assignment));
        }
    }
    const auto original = currentBytes(filePath_);
    if (toSet.empty() || !original) {
        return false;
    }
    QByteArray bytes = *original;
    for (const profile::KeyAssignment& assignment : toSet) {
        bytes = profile::withKeySet(bytes, assignment);
    }
    QString error; // the caller reports the file, not the system's reason
    return writeWholeFile(filePath_, bytes, error) && toSet.size() == entries.size();
}

} // namespace norvel
