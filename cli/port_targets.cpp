#include "cli/port_targets.h"

#include "config/catalogue_loader.h"

#include <algorithm>

namespace norvel::cli {

namespace {

PortTarget portTarget(const QString& argument, const PortMap& map) {
    const QString device = resolvePortArgument(argument, map);
    if (device == argument) {
        return {argument, device};
    }
    return {QStringLiteral("port %1 (%2)").arg(argument, device), device};
}

} // namespace

PortMap portMapOf(const CommandLine& line) {
    return PortMap(SettingsFiles(settingsFolder(line)).config);
}

std::optional<QList<PortTarget>> portTargets(const CommandLine& line, QString* error) {
    const QStringList arguments = line.values(QStringLiteral("--port"));
    if (arguments.isEmpty()) {
        *error = QStringLiteral("missing --port PORT");
        return std::nullopt;
    }
    const PortMap map = portMapOf(line);
    QList<PortTarget> ports;
    for (const QString& argument : arguments) {
        const PortTarget port = portTarget(argument, map);
        const bool twice = std::any_of(ports.begin(), ports.end(), [&](const PortTarget& other) {
            return !port.device.isEmpty() && other.device == port.device;
        });
        if (twice) {
            *error = QStringLiteral("%1 given twice").arg(port.label);
            return std::nullopt;
        }
        ports += port;
    }
    return ports;
}

} // namespace norvel::cli
