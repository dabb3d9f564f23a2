#include "ui/dialogs/radio_row.h"

#include "config/backups.h"
#include "config/qt_text.h"
#include "link/link_failure_text.h"

namespace norvel {

namespace {

QString failureText(const RadioOutcome& outcome, bool stopped, int language) {
    if (!outcome.failure)
        return {};
    if (outcome.leftPartlyWritten()) {
        const QString cut = cutWriteText(*outcome.failure, language);
        return stopped ? qtText(TextId::gstrSeveralStopped, language) + u' ' + cut : cut;
    }
    return stopped ? qtText(TextId::gstrSeveralStoppedUnchanged, language)
                   : linkFailureText(*outcome.failure, language);
}

// A session that failed, by the step it failed in.
QString failedStepText(const RadioOutcome& outcome, bool stopped, int language) {
    switch (outcome.step) {
    case RadioStep::Backup:
        return stopped ? qtText(TextId::gstrSeveralStoppedUnchanged, language)
                       : qtText(TextId::gstrMsgNotWrittenUnread, language) + u' ' +
                             failureText(outcome, false, language);
    case RadioStep::Verify:
        return qtText(TextId::gstrSeveralReadBackFailed, language)
            .arg(stopped ? qtText(TextId::gstrSeveralStopped, language)
                         : failureText(outcome, false, language));
    default:
        return failureText(outcome, stopped, language);
    }
}

} // namespace

RadioRow radioRow(int number, const RadioOutcome& outcome, const RadioPlan& plan) {
    const int language = plan.language;
    const bool stopped = outcome.failure && outcome.failure->cause == FailureCause::Stopped;
    RadioRow row;
    row.number = number;
    row.finished = QDateTime::currentDateTime();
    switch (outcome.end) {
    case RadioEnd::Done:
        row.programmed = true;
        row.outcome = qtText(plan.verify ? TextId::gstrSeveralVerified : TextId::gstrSeveralWritten,
                             language);
        break;
    case RadioEnd::BackupNotKept:
        row.outcome = qtText(TextId::gstrMsgNotWrittenNoBackup, language)
                          .arg(backupsFolder(plan.programFolder));
        break;
    case RadioEnd::OtherModel:
        row.outcome = modelMismatchText(*outcome.otherModel, language) + u' ' +
                      qtText(TextId::gstrSeveralOtherModelNotWritten, language);
        break;
    case RadioEnd::ReadBackDiffers:
        row.firstDifference = hexText(outcome.difference->radioAddress, 3);
        row.outcome = qtText(TextId::gstrSeveralVerifyFailed, language)
                          .arg(row.firstDifference, hexText(outcome.difference->read, 2),
                               hexText(outcome.difference->written, 2));
        break;
    case RadioEnd::CannotEncode:
        row.outcome = qtText(TextId::gstrMsgEncodeFail, language);
        break;
    default:
        row.outcome = failedStepText(outcome, stopped, language);
    }
    return row;
}

} // namespace norvel
