#include "cli/session_reporter.h"

#include <QTextStream>
#include <cmath>
#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

#include "cli/cli_options.h"
#include "config/qt_text.h"
#include "link/link_failure_text.h"

namespace norvel::cli {

namespace {

constexpr int kBarWidth = 30;

QString progressLine(const QString& activity, int done, int total) {
    const int filled = done * kBarWidth / total;
    const int percent = int(std::lround(100.0 * done / total));
    return QStringLiteral("\r%1 [%2%3] %4%")
        .arg(activity, QString(filled, QLatin1Char('#')),
             QString(kBarWidth - filled, QLatin1Char('.')))
        .arg(percent, 3);
}

} // namespace

SessionReporter::SessionReporter(QString activity, MessageSink sink, bool showProgress)
    : activity_(std::move(activity)), sink_(sink ? std::move(sink) : warn),
      showProgress_(showProgress && isatty(fileno(stderr)) != 0) {}

void SessionReporter::stepStarting(RadioStep step) {
    switch (step) {
    case RadioStep::Backup:
        activity_ = QStringLiteral("Backing up");
        break;
    case RadioStep::Write:
        activity_ = QStringLiteral("Writing");
        break;
    case RadioStep::Verify:
        activity_ = QStringLiteral("Verifying");
        break;
    case RadioStep::Read:
        activity_ = QStringLiteral("Reading");
        break;
    }
}

// A radio left alone is told with the command's outcome.
bool SessionReporter::writeOtherModel(const ModelMismatch& mismatch) {
    if (writesOtherModels_)
        sink_(modelMismatchText(mismatch, kEnglish) +
              QStringLiteral(" Written all the same (--force)."));
    return writesOtherModels_;
}

// What happened and what to do; for a write cut after the radio took part of it, also what
// the radio now holds.
void SessionReporter::linkFailed(const LinkFailure& failure) {
    endProgressLine();
    sink_(linkFailureText(failure, kEnglish));
    if (failure.leftPartlyWritten()) {
        sink_(cutWriteText(failure, kEnglish));
    }
}

// The system's own words, for support.
void SessionReporter::portOpenFailed(const PortOpenFailure& failure) {
    sink_(QStringLiteral("%1: %2").arg(failure.device, failure.systemText));
}

// Counts the block being framed as done, as the program's progress text does.
void SessionReporter::progress(int framed, int total) {
    if (showProgress_) {
        QTextStream(stderr) << progressLine(activity_, framed + 1, total);
        progressShown_ = true;
    }
}

void SessionReporter::cannotEncode(EncodeError) {
    endProgressLine();
    sink_(qtText(TextId::gstrMsgEncodeFail, kEnglish));
}

void SessionReporter::communicationSucceeded() {
    endProgressLine();
}

void SessionReporter::endProgressLine() {
    if (progressShown_) {
        QTextStream(stderr) << '\n';
        progressShown_ = false;
    }
}

} // namespace norvel::cli
