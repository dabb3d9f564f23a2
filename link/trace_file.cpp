#include "link/trace_file.h"

#include "config/stamped_files.h"
#include "link/programming_protocol.h"

#include <QDir>
#include <QStringList>

namespace norvel {

namespace {

const QString kTraceExtension = QStringLiteral("log");

QString hexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

int addressedBlock(const QByteArray& bytes) {
    return ((std::uint8_t(bytes[1]) << 8) | std::uint8_t(bytes[2])) / kBlockSize;
}

QString sentMeaning(const QByteArray& bytes) {
    const QByteArray leadCode(reinterpret_cast<const char*>(kLeadCode.data()), kLeadCode.size());
    if (bytes == leadCode) {
        return QStringLiteral("lead code");
    }
    if (bytes == QByteArray(1, char(kSecondRequest))) {
        return QStringLiteral("second request");
    }
    if (bytes.size() == kFrameSize && std::uint8_t(bytes[0]) == kWriteFrameCode) {
        return QStringLiteral("write block %1").arg(addressedBlock(bytes));
    }
    if (bytes.size() == kReadRequestSize && std::uint8_t(bytes[0]) == kReadRequestCode) {
        return QStringLiteral("read block %1").arg(addressedBlock(bytes));
    }
    return {};
}

QString receivedMeaning(const QByteArray& bytes) {
    if (bytes.size() == kFrameSize && std::uint8_t(bytes[0]) == kWriteFrameCode) {
        return QStringLiteral("block %1").arg(addressedBlock(bytes));
    }
    return {};
}

QString eventLine(const TraceEvent& event, const SessionTrace& trace) {
    const QString time = QStringLiteral("%1").arg(event.nanoseconds / 1e6, 10, 'f', 3);
    const bool acknowledge = event.bytes == QByteArray(1, char(kAcknowledge));
    QString what;
    switch (event.kind) {
    case TraceEvent::Kind::Open:
        what = QStringLiteral("open %1").arg(trace.device);
        break;
    case TraceEvent::Kind::OpenFailed:
        what = QStringLiteral("cannot open %1: %2").arg(trace.device, trace.errorText);
        break;
    case TraceEvent::Kind::Sent:
        what = QStringLiteral("->  %1  %2")
                   .arg(hexBytes(event.bytes),
                        acknowledge ? QStringLiteral("acknowledge") : sentMeaning(event.bytes));
        break;
    case TraceEvent::Kind::Received:
        what = QStringLiteral("<-  %1  %2")
                   .arg(hexBytes(event.bytes),
                        acknowledge ? QStringLiteral("acknowledge") : receivedMeaning(event.bytes));
        break;
    case TraceEvent::Kind::Discarded:
        what = QStringLiteral("<-  %1  not read, discarded").arg(hexBytes(event.bytes));
        break;
    case TraceEvent::Kind::LineError:
        what = QStringLiteral("line error: %1").arg(trace.errorText);
        break;
    case TraceEvent::Kind::Close:
        what = QStringLiteral("close");
        break;
    }
    return QStringLiteral("%1 ms  %2").arg(time, what).trimmed();
}

} // namespace

QString logsFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("Logs"));
}

QString sessionOutcomeText(SessionOutcome outcome, const std::optional<LinkFailure>& failure) {
    const bool toldWhy =
        outcome == SessionOutcome::CommunicationFailed || outcome == SessionOutcome::PortOpenFailed;
    if (failure && toldWhy) {
        return sessionOutcomeText(outcome) + QStringLiteral(": ") + failureSummary(*failure);
    }
    switch (outcome) {
    case SessionOutcome::Success:
        return QStringLiteral("success");
    case SessionOutcome::PortNotSet:
        return QStringLiteral("no port set");
    case SessionOutcome::PortOpenFailed:
        return QStringLiteral("the port could not be opened");
    case SessionOutcome::CannotEncode:
        return QStringLiteral("the programming cannot be encoded; nothing was sent");
    case SessionOutcome::CommunicationFailed:
        return QStringLiteral("communication failed");
    }
    return {};
}

QString traceText(const SessionTrace& trace, const QString& activity, const QString& outcome) {
    QStringList lines = {
        QStringLiteral("Norvel session trace"),
        QStringLiteral("Activity: %1").arg(activity),
        QStringLiteral("Device:   %1").arg(trace.device),
        QStringLiteral("Started:  %1 UTC")
            .arg(trace.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))),
        QStringLiteral("Outcome:  %1").arg(outcome),
        QString(),
    };
    for (const TraceEvent& event : trace.events) {
        lines += eventLine(event, trace);
    }
    return lines.join(u'\n') + u'\n';
}

std::optional<QString> keepTrace(const SessionTrace& trace, const QString& activity,
                                 const QString& outcome, const QString& programFolder) {
    return keepStampedFile(logsFolder(programFolder), activity, kTraceExtension,
                           traceText(trace, activity, outcome).toUtf8(), kTracesKept);
}

std::optional<QString> newestTrace(const QString& programFolder) {
    const QStringList traces = stampedFiles(logsFolder(programFolder), kTraceExtension);
    return traces.isEmpty() ? std::nullopt : std::optional(traces.last());
}

} // namespace norvel
