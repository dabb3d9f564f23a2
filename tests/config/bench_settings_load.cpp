#include "config/catalogue_loader.h"
#include "config/user_settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

// Prints how long start-up takes to read both settings files. Each loader reads and parses
// its file once; the first load also pays for the code page tables.
int main() {
    const QString shipped = QDir(NORVEL_SOURCE_DATA_DIR).filePath(QStringLiteral("Setting"));
    const norvel::SettingsFiles files(shipped);
    const auto loadAll = [&] {
        (void)norvel::loadCatalogue(files);
        (void)norvel::loadTitles(files.config);
        (void)norvel::loadDefaults(files.config);
        (void)norvel::loadUserSettings(files.config, QString());
    };
    QElapsedTimer timer;
    timer.start();
    loadAll();
    const double firstMs = timer.nsecsElapsed() / 1e6;
    constexpr int kRuns = 200;
    timer.restart();
    for (int run = 0; run < kRuns; ++run) {
        loadAll();
    }
    std::printf("settings load (about 480 keys): first %.2f ms, then %.3f ms per load\n", firstMs,
                timer.nsecsElapsed() / 1e6 / kRuns);
    return 0;
}
