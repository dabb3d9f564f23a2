// Not a test: saves pictures of the main window with a few channels, one out of band,
// for looking at the layout. Usage: ui_screenshots OUTPUT_DIR
#include "ui_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

using namespace norvel;
using namespace norvel::test;

namespace {

struct Channel {
    const char* receive;
    const char* transmit;
    int decode;
    int encode;
    bool lockout;
};

void fillChannels(UiWindow& ui) {
    const Channel channels[] = {
        {"450.0125", "455.5", 0, 3, true},     {"451.25", "451.25", 12, 12, false},
        {"462.5625", "", 45, -1, false},       {"480", "465", 0, 0, true},
        {"469.9875", "469.9875", 7, 0, false},
    };
    int channel = 0;
    for (const Channel& values : channels) {
        ui.pickChannel(channel++);
        ui.typeInto(ui.receive(), QString::fromLatin1(values.receive));
        ui.typeInto(ui.transmit(), QString::fromLatin1(values.transmit));
        ui.pick(ui.list("cboReceQTSel"), values.decode);
        if (values.encode >= 0)
            ui.pick(ui.list("cboTransQTSel"), values.encode);
        ui.find<QCheckBox>(QStringLiteral("chkForbidTrans"))->setChecked(values.lockout);
        ui.clickOk();
    }
    ui.pickChannel(0);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    application.setStyle(QStringLiteral("Fusion"));
    const QDir output(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    for (const auto& [language, name] :
         {std::pair{kChinese, "ui-zh.png"}, {kEnglish, "ui-en.png"}}) {
        UiWindow ui({.language = language});
        fillChannels(ui);
        ui.window().grab().save(output.filePath(QString::fromLatin1(name)));
    }
    return 0;
}
