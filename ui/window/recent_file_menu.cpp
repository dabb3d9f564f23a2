#include "ui/window/recent_file_menu.h"

#include "ui/window/command_bars.h"

#include <QAction>

namespace norvel {

void RecentFileMenu::NowFileDir(const QString& path) {
    gstrRecentFile.add(path.toStdString());
    for (int index = 0; index < gstrRecentFile.count(); ++index) {
        QAction* entry = bars_.recentFile(index);
        entry->setText(QString::fromStdString(gstrRecentFile.caption(index)));
        entry->setVisible(true);
    }
    bars_.recentSeparator()->setVisible(true);
}

QString RecentFileMenu::path(int index) const {
    return QString::fromStdString(gstrRecentFile.path(index));
}

} // namespace norvel
