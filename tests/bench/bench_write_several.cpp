// Not a test: the pace of Program > Write to Several Radios, radio after radio with the Next
// radio button, against norvel-cli write --repeat with Enter, both on the same virtual radio
// at 9600 baud. Prints seconds per radio. Usage: bench_write_several [RADIOS]
#include "core/data_file.h"
#include "sim_process.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>

using namespace norvel;
using namespace norvel::test;

namespace {

constexpr int kWaitMs = 60'000;

// Seconds from Start to the list's line of the last radio; 0 when it never came.
double windowSeconds(UiWindow& ui, int radios) {
    double seconds = 0;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstRadios"));
        auto* next = dialog.findChild<QPushButton*>(QStringLiteral("cmdNextRadio"));
        QElapsedTimer clock;
        clock.start();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
        for (int radio = 2; radio <= radios; ++radio) {
            if (!QTest::qWaitFor([&] { return next->isEnabled(); }, kWaitMs))
                return;
            next->click();
        }
        if (QTest::qWaitFor([&] { return list->topLevelItemCount() == radios; }, kWaitMs))
            seconds = clock.nsecsElapsed() / 1e9;
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStop"))->click();
    }};
    ui.trigger("mnuWriteSeveral");
    return seconds;
}

// Seconds from starting norvel-cli to its line of the last radio, Enter pressed as soon as
// each radio's line is out.
double cliSeconds(const QString& dataFile, const QString& device, const QString& home, int radios) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NORVEL_HOME"), home);
    cli.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(NORVEL_CLI),
              {QStringLiteral("write"), dataFile, QStringLiteral("--port"), device,
               QStringLiteral("--repeat"), QStringLiteral("--settings"),
               QDir(QStringLiteral(NORVEL_SOURCE_DATA_DIR)).filePath(QStringLiteral("Setting"))});
    QByteArray seen;
    double seconds = 0;
    for (int radio = 1; radio <= radios; ++radio) {
        const QByteArray line = "radio " + QByteArray::number(radio) + ": ";
        while (!seen.contains(line) && cli.waitForReadyRead(kWaitMs))
            seen += cli.readAllStandardOutput();
        seconds = clock.nsecsElapsed() / 1e9;
        if (radio < radios)
            cli.write("\n");
    }
    cli.closeWriteChannel();
    cli.waitForFinished(kWaitMs);
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int radios = argc > 1 ? std::max(2, std::atoi(argv[1])) : 5;
    testing::SimProcess radio({QStringLiteral("--baud"), QStringLiteral("9600")});
    if (radio.devicePath().isEmpty()) {
        std::fputs("bench_write_several: norvel-radio-sim did not start\n", stderr);
        return 1;
    }
    UiWindow ui(onDevice(radio.devicePath()));
    ui.commit(QStringLiteral("451.25"), QStringLiteral("456.25"));
    const QString dataFile = ui.home() + QStringLiteral("/sent.dat");
    const RadioImage image =
        SetConvert(ui.document().programming(), ui.settings().catalogue).image.value();
    if (writeDataFile(QFileInfo(dataFile).filesystemFilePath(), image) != DataFileError::None) {
        std::fputs("bench_write_several: cannot write the data file\n", stderr);
        return 1;
    }
    const double window = windowSeconds(ui, radios);
    if (window == 0) {
        std::fputs("bench_write_several: the window's radios did not all finish\n", stderr);
        return 1;
    }
    const double cli = cliSeconds(dataFile, radio.devicePath(), ui.home(), radios);
    std::printf("window %.3f s per radio   norvel-cli --repeat %.3f s per radio   ratio %.3f   "
                "(%d radios; norvel-cli's start included)\n",
                window / radios, cli / radios, window / cli, radios);
    return ui.prompts().shown.isEmpty() ? 0 : 1;
}
