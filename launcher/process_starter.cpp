#include "process_starter.h"

#include <QProcess>

namespace launcher {

void DetachedProcessStarter::start(const QString& program) {
    // Windows finds "Norv_Chs.exe" for "Norv_Chs" on its own.
    QProcess::startDetached(program, {});
}

} // namespace launcher
