#include "ui/demo_radio.h"

#include "core/data_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace norvel {
namespace {

constexpr int kStartMs = 5000;

QString simulatorPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("norvel-radio-sim"));
}

} // namespace

std::unique_ptr<DemoRadio> DemoRadio::start(const RadioImage& memory) {
    std::unique_ptr<DemoRadio> radio(new DemoRadio);
    const QString memoryFile = radio->folder_.filePath(QStringLiteral("demo-radio.dat"));
    if (!radio->folder_.isValid() || !QFileInfo(simulatorPath()).isExecutable() ||
        writeDataFile(QFileInfo(memoryFile).filesystemFilePath(), memory) != DataFileError::None)
        return nullptr;
    radio->process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_LINUX
    // Norvel ended by a signal must not leave the radio running.
    radio->process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    radio->process_.start(simulatorPath(), {QStringLiteral("--load"), memoryFile,
                                            QStringLiteral("--save"), memoryFile});
    // The simulator names its terminal on the first line once it answers there.
    while (!radio->process_.canReadLine() && radio->process_.waitForReadyRead(kStartMs)) {
    }
    radio->device_ = QString::fromLocal8Bit(radio->process_.readLine()).trimmed();
    if (radio->device_.isEmpty())
        return nullptr;
    return radio;
}

DemoRadio::~DemoRadio() {
    process_.terminate();
    if (!process_.waitForFinished(kStartMs))
        process_.kill();
    process_.waitForFinished();
}

Programming demoProgramming(const Programming& current, const Catalogue& catalogue) {
    Programming demo = current;
    demo.channels = emptyChannelTable();
    if (current.model < 0 || current.model >= int(catalogue.models.size()))
        return demo;
    const RadioModel& model = catalogue.models[current.model];
    // The 446 band is a handful of channels; elsewhere they spread over the band.
    const double first = model.has446Band() ? 446.00625 : model.lowEdge + 0.5;
    const double spacing = model.has446Band() ? 0.0125 : 0.5;
    const std::array<std::pair<int, int>, 4> tones = {{{0, 0}, {12, 12}, {0, 45}, {60, 60}}};
    for (int channel = 0; channel < int(tones.size()); ++channel) {
        ChannelRow& row = demo.channels[channel];
        row[ReceFre] = first + channel * spacing;
        row[TransFre] = row[ReceFre];
        row[ReceQT] = tones[channel].first;
        row[TransQT] = tones[channel].second;
        row[ForbidTrans] = channel % 2;
        row[Shift] = 0;
    }
    return demo;
}

} // namespace norvel
