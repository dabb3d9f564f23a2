#pragma once

#include "cli/session_reporter.h"
#include "config/backups.h"
#include "link/radio_session.h"
#include "link/system_serial_line.h"
#include "link/traced_line.h"

namespace norvel::cli {

// A serial port with its sessions, each of which leaves a trace in the Logs folder of
// `programFolder`. Lives on the thread that uses it.
class RadioLink {
  public:
    RadioLink(SessionReporter& reporter, QString programFolder)
        : reporter_(reporter), programFolder_(std::move(programFolder)) {}

    SessionOutcome read(const QString& device, const Programming& programming,
                        const Catalogue& catalogue);
    SessionOutcome write(const QString& device, const Programming& programming,
                         const Catalogue& catalogue);
    // The image of the last session: what was read, or what was written.
    const RadioImage& image() const { return session_.image(); }
    // Why the last session failed.
    const std::optional<LinkFailure>& failure() const { return session_.failure(); }

    // Keeps the trace of the last session; tells the reporter when it cannot.
    void keepTrace(const QString& activity, const QString& outcome);
    // The same, with the outcome and cause of the last session.
    void keepTrace(const QString& activity, SessionOutcome outcome);

  private:
    SessionReporter& reporter_;
    QString programFolder_;
    SystemSerialLine port_;
    TracedLine line_{port_};
    RadioSession session_{line_, reporter_};
};

// Keeps a backup of `image` in the Backups folder of `programFolder`; tells the reporter when
// it cannot. False when it could not.
[[nodiscard]] bool keepBackupOrTell(const RadioImage& image, BackupKind kind,
                                    const QString& programFolder, SessionReporter& reporter);

} // namespace norvel::cli
