#include "ui/unsaved_work.h"

#include "config/backups.h"
#include "ui/frm_main.h"

namespace norvel {

std::optional<RadioImage> UnsavedWork::currentImage() const {
    return SetConvert(window_.currentProgramming(), window_.catalogue()).image;
}

void UnsavedWork::markKept() {
    kept_ = currentImage();
}

bool UnsavedWork::keepBackupIfChanged(const QString& programFolder) const {
    const std::optional<RadioImage> current = currentImage();
    return !current || current == kept_ ||
           keepBackup(*current, BackupKind::Unsaved, programFolder).has_value();
}

} // namespace norvel
