#pragma once

#include "core/recent_files.h"

#include <QString>

namespace norvel {

class CommandBars;

// The files opened in this run at the foot of the File menu, newest first.
class RecentFileMenu {
  public:
    explicit RecentFileMenu(CommandBars& bars) : bars_(bars) {}

    // Adds the file just opened at the top; the eleventh pushes the oldest out.
    void NowFileDir(const QString& path);
    QString path(int index) const;

  private:
    CommandBars& bars_;
    RecentFiles gstrRecentFile;
};

} // namespace norvel
