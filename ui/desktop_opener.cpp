#include "ui/desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace norvel {

void SystemDesktopOpener::open(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace norvel
