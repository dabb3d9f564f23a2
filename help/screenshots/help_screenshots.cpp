// Not a test: takes every picture of the help from the running program, offscreen, into
// help/zh/images and help/en/images. Run it through scripts/help-screenshots.sh.
//   help_screenshots HELP_SOURCE_DIR
#include "config/catalogue_loader.h"
#include "config/private_profile.h"
#include "norv_launch_setup.h"
#include "process_starter.h"
#include "sample_chirp_list.h"
#include "ui/dialogs/frm_about_soft.h"
#include "ui/grid/channel_grid_view.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>

using namespace norvel;
using namespace norvel::test;

namespace {

// No alpha channel and the strongest compression keep the pictures small.
void savePicture(const QImage& picture, const QDir& folder, const char* name) {
    picture.convertToFormat(QImage::Format_RGB888)
        .save(folder.filePath(QLatin1String(name)), "PNG", 0);
}

void savePicture(QWidget* widget, const QDir& folder, const char* name) {
    savePicture(widget->grab().toImage(), folder, name);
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

// A click on a row of the grid, as the user selects rows.
void clickRow(UiWindow& ui, int channel, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ui.cell(ReceFre, channel).click(Qt::LeftButton, modifiers);
}

// A menu is a window of its own: its picture is drawn over the window's where it opened.
QImage windowWithMenu(QWidget& window, QMenu& menu) {
    QImage picture = window.grab().toImage();
    QPainter painter(&picture);
    painter.drawPixmap(window.mapFromGlobal(menu.pos()), menu.grab());
    return picture;
}

// Channels 2 and 3 copied and pasted into 6 and 7, then the Edit menu opened from the menu
// bar: Undo names the paste, and the pasted rows stay selected.
void takeEditMenuPicture(UiWindow& ui, const QDir& images) {
    clickRow(ui, 1);
    clickRow(ui, 2, Qt::ShiftModifier);
    ui.trigger("mnuCopy");
    clickRow(ui, 5);
    ui.trigger("mnuPaste");
    auto* edit = ui.find<QMenu>(QStringLiteral("mnuEdit"));
    ui.window().menuBar()->setActiveAction(edit->menuAction());
    if (!QTest::qWaitForWindowExposed(edit))
        qWarning("the Edit menu was not shown");
    savePicture(windowWithMenu(ui.window(), *edit), images, "edit-menu.png");
    edit->hide();
}

// Shows a dialog a command runs, as the user sees it, so that its picture can be taken.
void showDialog(QDialog& dialog) {
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        qWarning("%s was not shown", qPrintable(dialog.objectName()));
    QTest::qWait(100);
}

// The sheet of a programming not saved yet, which names no temporary folder as its file.
void takePrintPreviewPicture(UiWindow& ui, const QDir& images) {
    ui.dialogs().steps = {[&images](QDialog& preview) {
        showDialog(preview);
        savePicture(&preview, images, "print-preview.png");
        preview.reject();
    }};
    ui.trigger("mnuPrintPreview");
}

// The window's programming saved as a file, then changed: a squelch level, a decode tone
// and a deleted channel. The comparison lists them, the first two selected.
void takeComparePicture(UiWindow& ui, const QDir& images) {
    const QString file = QDir(ui.home()).filePath(QStringLiteral("Data/fleet A.dat"));
    ui.files().answers = {file};
    ui.trigger("mnuFileSaveAs");
    ui.pick(ui.list("cboSqlSel"), 3);
    ui.pickChannel(0);
    ui.pick(ui.list("cboReceQTSel"), 5);
    ui.clickOk();
    clickRow(ui, 6);
    ui.trigger("mnuDelete");

    ui.files().answers = {file};
    ui.dialogs().steps = {[&images](QDialog& compare) {
        showDialog(compare);
        auto* differences = compare.findChild<QTreeWidget*>(QStringLiteral("lstDifferences"));
        differences->topLevelItem(0)->setSelected(true);
        differences->topLevelItem(1)->setSelected(true);
        savePicture(&compare, images, "compare.png");
        compare.reject();
    }};
    ui.trigger("mnuCompareFile");
}

void takeImportPicture(UiWindow& ui, const QDir& images) {
    const QString file = QDir(ui.home()).filePath(QStringLiteral("repeaters.csv"));
    writeTextFile(file, kSampleChirpList);
    ui.files().answers = {file};
    ui.dialogs().steps = {[&images](QDialog& report) {
        showDialog(report);
        savePicture(&report, images, "import-report.png");
        report.reject();
    }};
    ui.trigger("mnuImport");
}

// Editing, printing, comparing and importing, in the order a user might.
void takeEditingPictures(int language, const QDir& images) {
    UiWindow ui({.language = language});
    fillChannels(ui);
    takeEditMenuPicture(ui, images);
    takePrintPreviewPicture(ui, images);
    takeComparePicture(ui, images);
    takeImportPicture(ui, images);
}

// A dialog step that shows the dialog, saves its picture as `name` and closes it unanswered.
std::function<void(QDialog&)> pictureStep(const QDir& images, const char* name) {
    return [&images, name](QDialog& dialog) {
        showDialog(dialog);
        savePicture(&dialog, images, name);
        dialog.reject();
    };
}

// The NV-446 with PMR446 channels, one of them twice, wide bandwidth and a 300 s time-out.
void takeChannelPlanPictures(int language, const QDir& images) {
    UiWindow ui({.language = language, .model = Model446});
    Programming programming = ui.document().programming();
    programming.settings.wideNarrow = 0;
    programming.settings.timeOut = 10;
    for (int channel : {0, 1, 4})
        programming.channels[channel] = {446.00625 + 0.0125 * (channel % 4), 0, 0, 0, 0, 0, -1, -1};
    for (ChannelRow& row : programming.channels)
        row[TransFre] = row[ReceFre];
    ui.document().change({TextId::gstrStepFunctions}, programming);
    ui.window().channelGrid().setSelectedRows({0, 1, 2, 3, 4});
    ui.dialogs().steps = {[&images](QDialog& picker) {
        picker.findChild<QListWidget*>(QStringLiteral("lstChannelSets"))->setCurrentRow(1);
        pictureStep(images, "insert-set.png")(picker);
    }};
    ui.trigger("mnuInsertSet");
    ui.dialogs().steps = {pictureStep(images, "check-programming.png")};
    ui.trigger("mnuCheckProgramming");
    ui.dialogs().steps = {pictureStep(images, "set-selected.png")};
    ui.trigger("mnuSetSelected");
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
        takeEditingPictures(language, images);
        takeChannelPlanPictures(language, images);
        takeStarterPicture(images);
    }
    return 0;
}
