#include "ui/app/settings_save_report.h"

#include "ui/kit/messenger.h"

#include <QDir>

namespace norvel {

void SettingsSaveReport::saved(bool written) {
    failed_ = failed_ || !written;
    if (started_)
        tell();
}

void SettingsSaveReport::startUpDone() {
    started_ = true;
    tell();
}

void SettingsSaveReport::tell() {
    if (!failed_ || told_)
        return;
    told_ = true;
    messages_.inform(messages_.text(TextId::gstrMsgSettingsNotSaved)
                         .arg(QDir::toNativeSeparators(configFilePath_)),
                     PromptIcon::Exclamation);
}

} // namespace norvel
