// Not a test: takes every picture of the help from the running program, offscreen, into
// help/zh/images and help/en/images. Run it through scripts/help-screenshots.sh.
//   help_screenshots HELP_SOURCE_DIR
#include "config/catalogue_loader.h"
#include "config/private_profile.h"
#include "norv_launch_setup.h"
#include "process_starter.h"
#include "ui/dialogs/frm_about_soft.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>

using namespace norvel;
using namespace norvel::test;

namespace {

// No alpha channel and the strongest compression keep the pictures small.
void savePicture(QWidget* widget, const QDir& folder, const char* name) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB888);
    picture.save(folder.filePath(QLatin1String(name)), "PNG", 0);
}

struct Channel {
    QString receive;
    QString transmit;
    int decode;
    int encode;
};

// A repeater channel, tones and codes, as a user would enter them.
void fillChannels(UiWindow& ui) {
    const Channel channels[] = {{"450.0125", "450.0125", 0, 0},
                                {"451.25", "451.25", 12, 12},
                                {"462.5625", "467.5625", 45, 45},
                                {"469.9875", "469.9875", 7, 0}};
    for (int channel = 0; channel < int(std::size(channels)); ++channel) {
        const Channel& wanted = channels[channel];
        ui.pickChannel(channel);
        ui.typeInto(ui.receive(), wanted.receive);
        ui.pick(ui.list("cboReceQTSel"), wanted.decode);
        ui.pick(ui.list("cboTransQTSel"), wanted.encode);
        ui.commit(wanted.receive, wanted.transmit);
    }
    ui.pickChannel(1);
}

void takeWindowPictures(int language, const QDir& images) {
    UiWindow ui({.language = language});
    fillChannels(ui);
    savePicture(&ui.window(), images, "main-window.png");
    savePicture(ui.find<QGroupBox>(QStringLiteral("fraFreSet")), images, "channel-editor.png");

    const QString shipped = QStringLiteral(NORVEL_SOURCE_DATA_DIR "/Setting/Config_Ravel.ini");
    frmAboutSoft about(language, loadTitles(PrivateProfile(shipped)), &ui.window());
    about.show();
    savePicture(&about, images, "about.png");
}

class NoStart : public launcher::ProcessStarter {
  public:
    void start(const QString&) override {}
};

void takeStarterPicture(const QDir& images) {
    NoStart nothing;
    launcher::TNorv_LaunchSetup starter(QString(), nothing);
    starter.show();
    savePicture(&starter, images, "starter.png");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setStyle(QStringLiteral("Fusion"));
    const QDir help(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    for (const auto& [language, folder] : {std::pair{kChinese, "zh"}, {kEnglish, "en"}}) {
        const QDir images(help.filePath(QLatin1String(folder) + QStringLiteral("/images")));
        takeWindowPictures(language, images);
        takeStarterPicture(images);
    }
    return 0;
}
