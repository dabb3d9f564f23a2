#include "ui/window/frm_main.h"

#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid.h"
#include "ui/grid/channel_grid_widget.h"
#include "ui/lists/programming_lists.h"
#include "ui/window/fonts.h"
#include "ui/window/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace norvel {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), messages_(settings_, std::make_unique<MessageBoxPrompter>(this)),
      document_(settings_), dialogRunner_(std::make_unique<ModalDialogRunner>()) {
    setObjectName(QStringLiteral("frmMain"));
    installFontSubstitutions();
    buildLayout();
    resolveControlTexts();
    connectViews();
}

frmMain::~frmMain() = default;

void frmMain::setPrompter(std::unique_ptr<Prompter> prompter) {
    messages_.setPrompter(std::move(prompter));
}

void frmMain::setSettingsStore(std::unique_ptr<SettingsStore> store) {
    settingsStore_.use(std::move(store));
}

void frmMain::setDialogRunner(std::unique_ptr<DialogRunner> runner) {
    dialogRunner_ = std::move(runner);
}

void frmMain::connectViews() {
    connect(&document_, &ProgrammingDocument::programmingChanged, this, &frmMain::showChannels);
    connect(&document_, &ProgrammingDocument::modifiedChanged, this, &frmMain::showTitle);
    // What the history brings back is stored as a change of the user's would be.
    connect(&document_, &ProgrammingDocument::programmingChanged, this,
            [this](const Programming& before, ChangeCause cause) {
                if (cause == ChangeCause::History && before.model != document_.programming().model)
                    saveSettings();
            });
    connect(&document_, &ProgrammingDocument::filePathChanged, this, [this](ChangeCause cause) {
        if (cause == ChangeCause::History) {
            showFilePath();
            saveSettings();
        }
    });
    connect(grid_, &ChannelGridWidget::cellClicked, editor_.get(),
            &ChannelEditor::txtChannel_Click);
    connect(grid_, &ChannelGridWidget::cellRightPressed, editor_.get(),
            &ChannelEditor::txtChannel_RightPressed);
    connect(grid_, &ChannelGridWidget::editRequested, editor_.get(),
            &ChannelEditor::focusReceiveBox);
}

void frmMain::InitItem(const Catalogue& catalogue, const FunctionSettings& defaults,
                       const Titles& titles) {
    settings_.catalogue = catalogue;
    settings_.titles = titles;
    settings_.defaults = defaults;
    editor_->fillLists();
    lists_->fillLists();
    lists_->DefaultParameter();
    editor_->setNoChannelState();
    chkScan->setEnabled(false);
    chkScan->setChecked(false);
    setListPosition(cboTransPower, 0);
    cboTransPower->setEnabled(false);
}

void frmMain::loadSettings(const UserSettings& settings) {
    settings_.colours = settings.colours;
    settings_.valLegal = settings.valLegal;
    settings_.overFreFont = settings.overFreFont;
    settings_.language = settings.language == kChinese ? kChinese : kEnglish;
    bars_->checkLanguage(settings_.language);
    settings_.comPort = settings.comPort;
    settings_.comText = settings.comText;
    lists_->restoreModel(settings.model);
}

// What start-up changed is where the user starts from, not a step to undo.
void frmMain::finishStartUp() {
    document_.restart(document_.programming());
    status().setNotice(messages_.text(TextId::gstrReady));
    editor_->finishStartUp();
}

void frmMain::showFilePath() {
    status().showFilePath(document_, messages_);
}

void frmMain::showChannels() {
    norvel::showChannels(*grid_, document_.programming(), settings_, messages_);
}

// The title keeps its configured text; the modified mark shows only in the title bar.
void frmMain::showTitle() {
    if (messages_.textLanguage() == 0)
        return;
    const QString title =
        settings_.language == kChinese ? settings_.titles.chsTitle : settings_.titles.engTitle;
    const bool modified = document_.isModified();
    setWindowTitle(title);
    if (QWindow* shown = windowHandle())
        shown->setTitle(modified ? title + QStringLiteral(" *") : title);
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    showTitle();
}

// OK is the window's default button: Enter anywhere in the window commits. An open
// drop-down list keeps its own Enter, since its pop-up has the keyboard.
void frmMain::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        cmdConfirm->isEnabled()) {
        cmdConfirm->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace norvel
