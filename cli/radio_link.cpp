#include "cli/radio_link.h"

#include "link/trace_file.h"

namespace norvel::cli {

SessionOutcome RadioLink::read(const QString& device, const Programming& programming,
                               const Catalogue& catalogue) {
    return session_.ReadFre(device, programming, catalogue);
}

SessionOutcome RadioLink::write(const QString& device, const Programming& programming,
                                const Catalogue& catalogue) {
    return session_.WriteFre(device, programming, catalogue);
}

void RadioLink::keepTrace(const QString& activity, const QString& outcome) {
    if (!norvel::keepTrace(line_.trace(), activity, outcome, programFolder_)) {
        reporter_.report(
            QStringLiteral("cannot keep the session trace in %1").arg(logsFolder(programFolder_)));
    }
}

void RadioLink::keepTrace(const QString& activity, SessionOutcome outcome) {
    keepTrace(activity, sessionOutcomeText(outcome, session_.failure()));
}

bool keepBackupOrTell(const RadioImage& image, BackupKind kind, const QString& programFolder,
                      SessionReporter& reporter) {
    if (keepBackup(image, kind, programFolder)) {
        return true;
    }
    reporter.report(QStringLiteral("cannot keep a backup in %1").arg(backupsFolder(programFolder)));
    return false;
}

} // namespace norvel::cli
