#include "ui/document/unsaved_work.h"

#include "config/backups.h"
#include "ui/window/frm_main.h"

namespace norvel {

void UnsavedWork::markKept() {
    window_.document().markSaved();
}

bool UnsavedWork::keepBackupIfChanged(const QString& programFolder) const {
    const ProgrammingDocument& document = window_.document();
    if (!document.isModified())
        return true;
    const std::optional<RadioImage> current =
        SetConvert(document.programming(), window_.settings().catalogue).image;
    return !current || keepBackup(*current, BackupKind::Unsaved, programFolder).has_value();
}

} // namespace norvel
