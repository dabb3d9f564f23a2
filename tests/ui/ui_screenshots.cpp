// Not a test: saves pictures of the main window with a few channels, one out of band,
// the language dialog and the File menu with recent files, for looking at the layout.
// Usage: ui_screenshots OUTPUT_DIR
#include "ui/demo_radio.h"
#include "ui/dialogs/frm_commun.h"
#include "ui/dialogs/frm_sel_lang.h"
#include "ui/dialogs/frm_tool_com.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>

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

void saveFileMenu(UiWindow& ui, const QString& path) {
    for (const char* name : {"fleet A.dat", "fleet B.dat", "spare.dat"}) {
        const QString file = QDir(ui.home()).filePath(QStringLiteral("Data/") + name);
        ui.files().answers = {file};
        ui.trigger("mnuFileSaveAs");
        ui.files().answers = {file};
        ui.trigger("mnuFileOpen");
    }
    auto* menu = ui.find<QMenu>(QStringLiteral("mnuFile"));
    menu->popup(ui.window().mapToGlobal(QPoint(0, 0)));
    menu->grab().save(path);
    menu->hide();
}

void saveDialogs(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    PortMap ports;
    frmToolCom portDialog(1, language, 0xD8DBE4, listPorts(ports), 1);
    portDialog.grab().save(output.filePath(QStringLiteral("port-dialog-%1.png").arg(suffix)));
    frmCommun communication(false, language, 0xD8DBE4);
    communication.setProgressMaximum(122);
    communication.setProgress(61);
    communication.grab().save(output.filePath(QStringLiteral("commun-dialog-%1.png").arg(suffix)));
}

// The window after reading the demo radio, as a user of --demo sees it.
void saveDemoRead(const QDir& output) {
    UiWindow ui({.language = kEnglish});
    const RadioImage memory =
        SetConvert(demoProgramming(ui.window().currentProgramming(), ui.window().catalogue()),
                   ui.window().catalogue())
            .image.value_or(InitMatrixCode());
    ui.window().setComPort(
        ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory)));
    ui.dialogs().steps = {
        [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->click(); }};
    ui.trigger("Read");
    ui.window().grab().save(output.filePath(QStringLiteral("demo-read-en.png")));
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
        if (language == kEnglish)
            saveFileMenu(ui, output.filePath(QStringLiteral("file-menu-en.png")));
    }
    saveDialogs(kChinese, output);
    saveDialogs(kEnglish, output);
    saveDemoRead(output);
    frmSelLang dialog(0xD8DBE4);
    dialog.grab().save(output.filePath(QStringLiteral("language-dialog.png")));
    return 0;
}
