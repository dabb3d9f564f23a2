#include "ui/document/unsaved_work.h"

#include "config/backups.h"
#include "ui/document/programming_document.h"
#include "ui/kit/window_settings.h"

namespace norvel {

void UnsavedWork::markKept() {
    document_.markSaved();
}

bool UnsavedWork::keepBackupIfChanged(const QString& programFolder) const {
    if (!document_.isModified())
        return true;
    const std::optional<RadioImage> current =
        SetConvert(document_.programming(), settings_.catalogue).image;
    return !current || keepBackup(*current, BackupKind::Unsaved, programFolder).has_value();
}

} // namespace norvel
