#include "link/cut_write_record.h"

#include "config/private_profile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <mutex>

namespace norvel {

namespace {

const QString kSection = QStringLiteral("CutWrites");
constexpr int kValueWidth = 64;

std::mutex& recordMutex() {
    static std::mutex mutex;
    return mutex;
}

// "45/123 2024-05-01T08:30:15Z"
QString valueOf(const LinkFailure& failure) {
    return QStringLiteral("%1/%2 %3")
        .arg(failure.blocksAcknowledged)
        .arg(failure.blockTotal)
        .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
}

std::optional<CutWrite> parse(const QString& device, const QString& value) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)/(\\d+) (\\S+)$"));
    const QRegularExpressionMatch match = form.match(value.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return CutWrite{device, match.captured(1).toInt(), match.captured(2).toInt(),
                    QDateTime::fromString(match.captured(3), Qt::ISODate)};
}

} // namespace

CutWriteRecord::CutWriteRecord(const QString& programFolder)
    : filePath_(programPath(programFolder, QStringLiteral("\\Data\\CutWrites.ini"))) {}

std::optional<CutWrite> CutWriteRecord::find(const QString& device) const {
    const std::lock_guard lock(recordMutex());
    return parse(device, PrivateProfile(filePath_).read(kSection, device, {}, kValueWidth));
}

bool CutWriteRecord::noteCut(const LinkFailure& failure) const {
    return !failure.leftPartlyWritten() || store(failure.device, valueOf(failure));
}

// Nothing to clear is no failure; a file is written only when it holds a note.
bool CutWriteRecord::clear(const QString& device) const {
    return !find(device) || store(device, QString());
}

bool CutWriteRecord::noteWrite(const QString& device,
                               const std::optional<LinkFailure>& failure) const {
    return failure ? noteCut(*failure) : clear(device);
}

bool CutWriteRecord::store(const QString& device, const QString& value) const {
    const std::lock_guard lock(recordMutex());
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    return PrivateProfile(filePath_).write(kSection, device, value);
}

} // namespace norvel
