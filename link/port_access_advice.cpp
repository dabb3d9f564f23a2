#include "link/port_access_advice.h"

#include <QFileInfo>

namespace norvel {

namespace {

// The group that owns the device is the one to join; Debian and Ubuntu call it dialout,
// Arch and Fedora uucp or dialout.
QString deviceGroup(const QString& device) {
    const QString group = QFileInfo(device).group();
    return group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
}

} // namespace

QString portAccessAdvice(const QString& device, int language) {
#ifdef Q_OS_LINUX
    const QString group = deviceGroup(device);
    const QString command = QStringLiteral("sudo usermod -aG %1 $USER").arg(group);
    if (language == 1) {
        return QStringLiteral(
                   "当前用户无权使用 %1。请把用户加入 \"%2\" 组（%3），然后注销并重新登录。")
            .arg(device, group, command);
    }
    return QStringLiteral("You may not use %1. Add your user to the group \"%2\" (%3), then log "
                          "out and in again.")
        .arg(device, group, command);
#else
    Q_UNUSED(device);
    Q_UNUSED(language);
    return {};
#endif
}

} // namespace norvel
