#pragma once

#include "config/private_profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace norvel::testing {

// A profile file in a fresh temporary folder.
class TempProfile {
  public:
    explicit TempProfile(const QByteArray& bytes) { write(bytes); }
    TempProfile() = default;

    QString path() const { return dir_.filePath(QStringLiteral("Test.ini")); }
    QString folder() const { return dir_.path(); }
    PrivateProfile profile() const { return PrivateProfile(path()); }

    void write(const QByteArray& bytes) const {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QTemporaryDir dir_;
};

} // namespace norvel::testing
