// Not a test: the pace of Program > Write to Several Radios, radio after radio with the Next
// radio button, against norvel-cli write --repeat with Enter, both on the same virtual radio
// at 9600 baud; then four virtual radios on four ports side by side, against one radio alone
// and against norvel-cli write with the four ports. Prints seconds.
// Usage: bench_write_several [RADIOS]
#include "core/data_file.h"
#include "sim_process.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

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

constexpr int kSideBySide = 4;

struct Timed {
    double seconds = 0; // 0: not all radios came to an end
    QString failed;     // radios that failed, told beside the figure
};

// Seconds from Start to the list's line of the last radio, with the first `ports` ports.
Timed windowSecondsOnPorts(UiWindow& ui, int ports) {
    Timed timed;
    ui.dialogs().steps = {[&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lstRadios"));
        auto* choices = dialog.findChild<QListWidget*>(QStringLiteral("lstPorts"));
        for (int port = 0; port < ports; ++port)
            choices->item(port)->setCheckState(Qt::Checked);
        QElapsedTimer clock;
        clock.start();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
        if (QTest::qWaitFor([&] { return list->topLevelItemCount() == ports; }, kWaitMs))
            timed.seconds = clock.nsecsElapsed() / 1e9;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            if (list->topLevelItem(row)->text(2) != QStringLiteral("Written"))
                timed.failed += QStringLiteral(" [%1]").arg(list->topLevelItem(row)->text(2));
        }
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStop"))->click();
        (void)QTest::qWaitFor(
            [&] { return dialog.findChild<QPushButton*>(QStringLiteral("cmdStart"))->isEnabled(); },
            kWaitMs);
    }};
    ui.trigger("mnuWriteSeveral");
    return timed;
}

// Seconds of norvel-cli writing the radios of all `devices` at once, its start included.
Timed cliSecondsOnPorts(const QString& dataFile, const QStringList& devices, const QString& home) {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NORVEL_HOME"), home);
    cli.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("write"), dataFile};
    for (const QString& device : devices)
        arguments << QStringLiteral("--port") << device;
    arguments << QStringLiteral("--settings")
              << QDir(QStringLiteral(NORVEL_SOURCE_DATA_DIR)).filePath(QStringLiteral("Setting"));
    QElapsedTimer clock;
    clock.start();
    cli.start(QStringLiteral(NORVEL_CLI), arguments);
    Timed timed;
    if (cli.waitForFinished(kWaitMs))
        timed.seconds = clock.nsecsElapsed() / 1e9;
    if (cli.exitCode() != 0)
        timed.failed =
            QStringLiteral(" [") +
            QString::fromUtf8(cli.readAllStandardOutput()).trimmed().replace(u'\n', u';') + u']';
    return timed;
}

// Four radios on four ports of the window, each on a virtual radio of its own at 9600 baud.
// A radio that failed, as a busy machine may make one on a pseudo-terminal, is told beside
// the figures.
int sideBySide(const QString& dataFile) {
    std::vector<std::unique_ptr<testing::SimProcess>> radios;
    QStringList devices;
    QString ports;
    for (int port = 1; port <= kSideBySide; ++port) {
        radios.push_back(std::make_unique<testing::SimProcess>(
            QStringList{QStringLiteral("--baud"), QStringLiteral("9600")}));
        devices += radios.back()->devicePath();
        if (devices.last().isEmpty())
            return 1;
        ports += QStringLiteral("COM%1=%2\n").arg(port).arg(devices.last());
    }
    UiWindow ui({.configText = testModelSection() +
                               QStringLiteral("[Setting]\nLanguage=2\nModel=0\nCOM=1\n[Ports]\n") +
                               ports});
    ui.commit(QStringLiteral("451.25"), QStringLiteral("456.25"));
    const Timed one = windowSecondsOnPorts(ui, 1);
    const Timed four = windowSecondsOnPorts(ui, kSideBySide);
    const Timed cli = cliSecondsOnPorts(dataFile, devices, ui.home());
    if (one.seconds == 0 || four.seconds == 0 || cli.seconds == 0) {
        std::fputs("bench_write_several: the radios side by side did not all finish\n", stderr);
        return 1;
    }
    std::printf("window %d radios side by side %.3f s%s   one radio %.3f s%s   ratio %.3f (goal "
                "1.3)   norvel-cli write with %d ports %.3f s%s   window/norvel-cli %.3f\n",
                kSideBySide, four.seconds, qPrintable(four.failed), one.seconds,
                qPrintable(one.failed), four.seconds / one.seconds, kSideBySide, cli.seconds,
                qPrintable(cli.failed), four.seconds / cli.seconds);
    return one.failed.isEmpty() && four.failed.isEmpty() && cli.failed.isEmpty() ? 0 : 1;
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
    if (!ui.prompts().shown.isEmpty())
        return 1;
    return sideBySide(dataFile);
}
