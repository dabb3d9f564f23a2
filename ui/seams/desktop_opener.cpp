#include "ui/seams/desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace norvel {

bool SystemDesktopOpener::open(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace norvel
