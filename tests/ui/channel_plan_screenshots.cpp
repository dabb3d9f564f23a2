// Not a test: saves pictures of the set picker, the check list and Set for Selected Channels
// in both languages, as the window's commands open them, for looking at the layout.
// Usage: channel_plan_screenshots OUTPUT_DIR
#include "ui/grid/channel_grid_view.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

// A dialog step that shows the dialog, saves its picture and leaves it unanswered.
std::function<void(QDialog&)> grabTo(const QString& path) {
    return [path](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(path);
        dialog.hide();
    };
}

ChannelRow simplex(double mhz, double decode = 0) {
    return {mhz, mhz, decode, 0, 0, 0, kNotSet, kNotSet};
}

void saveLanguage(int language, const QDir& output) {
    const QString suffix = language == kEnglish ? QStringLiteral("en") : QStringLiteral("zh");
    const auto path = [&](const char* name) {
        return output.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(name), suffix));
    };
    UiWindow ui({.language = language, .model = Model446});
    Programming programming = ui.document().programming();
    programming.settings.wideNarrow = 0;
    programming.settings.timeOut = 10;
    programming.channels[0] = simplex(446.00625, 12);
    programming.channels[1] = simplex(446.01875);
    programming.channels[4] = simplex(446.00625, 12);
    ui.document().change({TextId::gstrStepFunctions}, programming);
    ui.window().channelGrid().setSelectedRows({0, 1, 2, 3, 4});

    ui.dialogs().steps = {[&](QDialog& dialog) {
        auto* sets = dialog.findChild<QListWidget*>(QStringLiteral("lstChannelSets"));
        sets->setCurrentRow(1); // US FRS: per-channel power and the exceeded channels
        grabTo(path("insert-set"))(dialog);
    }};
    ui.trigger("mnuInsertSet");
    ui.dialogs().steps = {grabTo(path("check-programming"))};
    ui.trigger("mnuCheckProgramming");
    ui.dialogs().steps = {grabTo(path("set-selected"))};
    ui.trigger("mnuSetSelected");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: channel_plan_screenshots OUTPUT_DIR");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());
    for (int language : {kEnglish, kChinese})
        saveLanguage(language, output);
    return 0;
}
