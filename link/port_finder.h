#pragma once

#include "link/port_info.h"
#include "link/port_map.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace norvel {

class PortLister;

// A port that was not there when the finder started.
struct FoundPort {
    int number = 0;      // the port number 1 to 16 behind it; 0 when no number maps to it
    QString device;      // as the port number names it, else as the system does
    QString description; // what the system says of it
    std::optional<UsbAdapter> adapter;
};

// Watches the serial devices while a user plugs a cable in: starts from what is there and
// tells each device that appears, about twice a second. A device that goes and comes back is
// told again.
class PortFinder : public QObject {
    Q_OBJECT

  public:
    static constexpr int kIntervalMs = 500;

    PortFinder(const PortLister& lister, PortMap map, QObject* parent = nullptr);

    void start();
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }
    // One look at the devices, as the timer takes it.
    void look();

  signals:
    void portAppeared(const norvel::FoundPort& port);

  private:
    QSet<QString> presentDevices() const;
    FoundPort found(const QString& systemName) const;

    const PortLister& lister_;
    PortMap map_;
    QSet<QString> known_;
    QTimer timer_;
};

} // namespace norvel

Q_DECLARE_METATYPE(norvel::FoundPort)
