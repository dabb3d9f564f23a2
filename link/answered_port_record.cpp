#include "link/answered_port_record.h"

#include "config/private_profile.h"

#include <QDir>
#include <QFileInfo>

namespace norvel {

namespace {

const QString kSection = QStringLiteral("AnsweredPort");
const QString kKey = QStringLiteral("Device");
constexpr int kDeviceWidth = 255;

} // namespace

AnsweredPortRecord::AnsweredPortRecord(const QString& programFolder)
    : filePath_(programPath(programFolder, QStringLiteral("\\Data\\AnsweredPort.ini"))) {}

QString AnsweredPortRecord::device() const {
    return PrivateProfile(filePath_).read(kSection, kKey, {}, kDeviceWidth).trimmed();
}

// Written only when it changes, so that every session does not touch the file.
bool AnsweredPortRecord::note(const QString& device) const {
    if (device == this->device())
        return true;
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    return PrivateProfile(filePath_).write(kSection, kKey, device);
}

} // namespace norvel
