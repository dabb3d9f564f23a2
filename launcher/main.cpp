// Starter: asks for the installation language and starts the matching installer beside it.
#include "norv_launch_setup.h"
#include "process_starter.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    launcher::DetachedProcessStarter starter;
    launcher::TNorv_LaunchSetup dialog(QCoreApplication::applicationDirPath(), starter);
    dialog.exec();
    return 0;
}
