// Not a test: saves pictures of the main window with a few channels, one out of band,
// the language dialog, the File menu with recent files, a write cut half way, radio after
// radio, the import report and the print preview, and the channel sheet as PDF, for looking at the
// layout. Usage: ui_screenshots OUTPUT_DIR
#include "config/catalogue_loader.h"
#include "config/qt_text.h"
#include "core/demo_programming.h"
#include "fake_line.h"
#include "fake_port_lister.h"
#include "link/answered_port_record.h"
#include "link/cut_write_record.h"
#include "sample_chirp_list.h"
#include "sample_sheet.h"
#include "tools/radio_sim/virtual_radio.h"
#include "ui/dialogs/frm_commun.h"
#include "ui/dialogs/frm_compare.h"
#include "ui/dialogs/frm_import_report.h"
#include "ui/dialogs/frm_sel_lang.h"
#include "ui/dialogs/frm_tool_com.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/print/sheet_output.h"
#include "ui/seams/demo_radio.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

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

// The Edit menu after a paste, and the grid's menu, with two rows selected.
void saveEditMenus(UiWindow& ui, const QString& suffix, const QDir& output) {
    ui.window().channelGrid().setSelectedRows({1, 2});
    ui.trigger("mnuCopy");
    ui.window().channelGrid().setSelectedRows({6});
    ui.trigger("mnuPaste");
    ui.window().channelGrid().setSelectedRows({1, 2});
    for (const char* name : {"mnuEdit", "mnuDelAllData"}) {
        auto* menu = ui.find<QMenu>(QString::fromLatin1(name));
        menu->popup(ui.window().mapToGlobal(QPoint(0, 0)));
        menu->grab().save(output.filePath(QStringLiteral("%1-%2.png").arg(name, suffix)));
        menu->hide();
    }
    ui.window().grab().save(output.filePath(QStringLiteral("selection-%1.png").arg(suffix)));
    ui.files().answers = {output.filePath(QStringLiteral("window-sheet-%1.pdf").arg(suffix))};
    ui.trigger("mnuExportPdf");
}

void saveDialogs(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    frmCommun communication(false, language, 0xD8DBE4);
    communication.setProgressMaximum(122);
    communication.setProgress(61);
    communication.grab().save(output.filePath(QStringLiteral("commun-dialog-%1.png").arg(suffix)));
}

// The window's channels against a radio that differs in a few values, two rows selected.
void saveCompareDialog(int language, const QDir& output) {
    UiWindow ui({.language = language});
    fillChannels(ui);
    const Programming mine = ui.document().programming();
    Programming radio = mine;
    radio.settings.sql = 3;
    radio.settings.timeOut = 0;
    radio.channels[1][ReceQT] = 20;
    radio.channels[2] = emptyChannelTable()[0];
    radio.channels[6] = {455.0, 460.0, 0, 14, 1, 0, -1, -1};
    const auto text = [language](TextId id) { return qtText(id, language); };
    frmCompare dialog(mine, radio,
                      {text(TextId::gstrCmpThisProgramming), text(TextId::gstrCmpRadio)},
                      ui.settings().catalogue, language, 0xD8DBE4);
    dialog.show();
    auto* differences = dialog.findChild<QTreeWidget*>(QStringLiteral("lstDifferences"));
    differences->topLevelItem(1)->setSelected(true);
    differences->topLevelItem(3)->setSelected(true);
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    dialog.grab().save(output.filePath(QStringLiteral("compare-dialog-%1.png").arg(suffix)));
    frmCompare same(mine, mine,
                    {text(TextId::gstrCmpThisProgramming), QStringLiteral("fleet A.dat")},
                    ui.settings().catalogue, language, 0xD8DBE4);
    same.show();
    same.grab().save(output.filePath(QStringLiteral("compare-same-%1.png").arg(suffix)));
}

// Shows each dialog it runs, grabs it once painted and closes it.
class GrabbingRunner : public DialogRunner {
  public:
    explicit GrabbingRunner(QString path) : path_(std::move(path)) {}
    int run(QDialog& dialog) override {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("%s was not shown", qPrintable(dialog.objectName()));
        QTest::qWait(200);
        dialog.grab().save(path_);
        dialog.reject();
        return dialog.result();
    }

  private:
    QString path_;
};

void savePrintAndImport(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    const ChannelSheet sheet = sampleSheet(language);
    exportChannelSheetPdf(sheet, output.filePath(QStringLiteral("sheet-%1.pdf").arg(suffix)));
    GrabbingRunner preview(output.filePath(QStringLiteral("print-preview-%1.png").arg(suffix)));
    previewChannelSheet(sheet, preview);

    const Catalogue& catalogue = shippedCatalogue();
    Programming base;
    base.model = 2;
    const CsvImport import = importChirpCsv(kSampleChirpList, catalogue, {base, false});
    GrabbingRunner report(output.filePath(QStringLiteral("import-report-%1.png").arg(suffix)));
    frmImportReport dialog(import, QStringLiteral("repeaters.csv"), language, 0xD8DBE4);
    report.run(dialog);
    const CsvImport notAList = importChirpCsv("Name,Freq\n1,446\n", catalogue, {base, false});
    GrabbingRunner refused(output.filePath(QStringLiteral("import-refused-%1.png").arg(suffix)));
    frmImportReport refusal(notAList, QStringLiteral("notes.csv"), language, 0xD8DBE4);
    refused.run(refusal);
}

// The port dialog with adapters and marks, finding a cable and testing its radio.
void savePortDialog(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    const auto save = [&](QWidget& widget, const char* name) {
        widget.grab().save(output.filePath(QStringLiteral("%1-%2.png").arg(name, suffix)));
    };
    sim::VirtualRadio radio;
    testing::FakeLine line([&radio](const QByteArray& request) { return radio.receive(request); });
    testing::FakePortLister ports;
    ports.ports = {
        {"/dev/ttyUSB0",
         {},
         UsbAdapter{"FTDI", "FT232R USB UART", 0x0403, 0x6001, ChipFamily::FTDI, false}}};
    UiWindow ui(
        {.language = language,
         .configText = testModelSection() +
                       QStringLiteral("[Setting]\nLanguage=%1\nModel=0\nCOM=3\n").arg(language),
         .line = &line,
         .ports = &ports});
    (void)AnsweredPortRecord(ui.home()).note(QStringLiteral("/dev/ttyUSB0"));
    LinkFailure cut = linkFailure(FailureCause::RadioStopped, QStringLiteral("/dev/ttyUSB3"));
    cut.writing = true;
    cut.blocksAcknowledged = 61;
    cut.blockTotal = 123;
    (void)CutWriteRecord(ui.home()).noteCut(cut);
    ui.dialogs().steps = {[&](QDialog& dialog) {
        dialog.show();
        QTest::qWait(100);
        save(dialog, "port-dialog");
        dialog.findChild<QPushButton*>(QStringLiteral("cmdFind"))->click();
        QTest::qWait(100);
        save(dialog, "finder-watching");
        ports.ports.push_back(
            {"/dev/ttyUSB1",
             {},
             UsbAdapter{"QinHeng", "USB Serial", 0x1A86, 0x7523, ChipFamily::CH34x, false}});
        QTest::qWait(700);
        save(dialog, "finder-found");
        dialog.findChild<QPushButton*>(QStringLiteral("cmdTest"))->click();
        QTest::qWait(100);
        save(dialog, "finder-test");
        line.refuseOpen(LineError::PermissionDenied);
        dialog.findChild<QRadioButton*>(QStringLiteral("COM1(0)"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdTest"))->click();
        QTest::qWait(100);
        save(dialog, "finder-test-failed");
    }};
    ui.trigger("mnuCommunicate");
}

// A write cut after block 61: the message that tells it and the dialog offering to write again.
void saveCutWrite(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    sim::VirtualRadio radio({.stopAfterBlock = 60});
    testing::FakeLine line([&radio](const QByteArray& request) { return radio.receive(request); });
    UiWindow ui({.language = language, .line = &line});
    ui.dialogs().steps = {[&](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->click();
        QTest::qWait(100);
        dialog.grab().save(output.filePath(QStringLiteral("commun-cut-%1.png").arg(suffix)));
    }};
    ui.trigger("Write");
    const ShownPrompt& shown = ui.prompts().shown.constLast();
    QMessageBox box(QMessageBox::Warning, shown.title, shown.text, QMessageBox::Ok);
    box.setInformativeText(shown.informative);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        qWarning("the message box was not shown");
    QTest::qWait(100);
    box.grab().save(output.filePath(QStringLiteral("cut-write-message-%1.png").arg(suffix)));
}

// The window after reading the demo radio, as a user of --demo sees it.
void saveDemoRead(const QDir& output) {
    UiWindow ui({.language = kEnglish});
    const RadioImage memory =
        SetConvert(demoProgramming(ui.document().programming(), ui.settings().catalogue),
                   ui.settings().catalogue)
            .image.value_or(InitMatrixCode());
    ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(memory));
    ui.dialogs().steps = {
        [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"))->click(); }};
    ui.trigger("Read");
    ui.window().grab().save(output.filePath(QStringLiteral("demo-read-en.png")));
}

// Write to Several Radios after three radios of the demo radio, verified.
void saveWriteSeveral(int language, const QDir& output) {
    const QString suffix = language == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
    UiWindow ui({.language = language});
    fillChannels(ui);
    ui.shell().radioCommands().useVirtualRadio(kDemoRadioDevice, demoRadioLine(InitMatrixCode()));
    ui.dialogs().steps = {[&](QDialog& dialog) {
        dialog.show();
        auto* next = dialog.findChild<QPushButton*>(QStringLiteral("cmdNextRadio"));
        dialog.findChild<QCheckBox*>(QStringLiteral("chkVerify"))->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
        for (int radio = 2; radio <= 3; ++radio) {
            if (!QTest::qWaitFor([next] { return next->isEnabled(); }, 30'000))
                qWarning("radio %d did not finish", radio - 1);
            next->click();
        }
        if (!QTest::qWaitFor([next] { return next->isEnabled(); }, 30'000))
            qWarning("the last radio did not finish");
        dialog.grab().save(output.filePath(QStringLiteral("several-%1.png").arg(suffix)));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdStop"))->click();
    }};
    ui.trigger("mnuWriteSeveral");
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
        saveEditMenus(ui, language == kChinese ? QStringLiteral("zh") : QStringLiteral("en"),
                      output);
        if (language == kEnglish)
            saveFileMenu(ui, output.filePath(QStringLiteral("file-menu-en.png")));
    }
    for (const char* theme : {"Dark", "HighContrast", "Light"}) {
        for (const auto& [language, suffix] : {std::pair{kChinese, "zh"}, {kEnglish, "en"}}) {
            UiWindow ui({.language = language});
            fillChannels(ui);
            ui.trigger(QByteArray("mnuTheme").append(theme).constData());
            ui.window().grab().save(output.filePath(QStringLiteral("ui-%1-%2.png")
                                                        .arg(QString::fromLatin1(theme).toLower(),
                                                             QLatin1String(suffix))));
        }
    }
    saveDialogs(kChinese, output);
    saveDialogs(kEnglish, output);
    saveCompareDialog(kChinese, output);
    saveCompareDialog(kEnglish, output);
    saveDemoRead(output);
    savePortDialog(kChinese, output);
    savePortDialog(kEnglish, output);
    saveCutWrite(kChinese, output);
    saveCutWrite(kEnglish, output);
    saveWriteSeveral(kChinese, output);
    saveWriteSeveral(kEnglish, output);
    savePrintAndImport(kChinese, output);
    savePrintAndImport(kEnglish, output);
    frmSelLang dialog(0xD8DBE4);
    dialog.grab().save(output.filePath(QStringLiteral("language-dialog.png")));
    return 0;
}
