#include "ui/window/frm_main.h"

#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/grid/channel_table_model.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"
#include "ui/lists/programming_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace norvel {

frmMain::frmMain(ProgrammingDocument& document, const WindowSettings& settings, Messenger& messages,
                 SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), document_(document), settings_(settings), messages_(messages),
      store_(store) {
    setObjectName(QStringLiteral("frmMain"));
    installFontSubstitutions();
    buildLayout();
    resolveControlTexts();
    connectViews();
}

frmMain::~frmMain() = default;

void frmMain::connectViews() {
    connect(&document_, &ProgrammingDocument::modifiedChanged, this, &frmMain::showTitle);
    connect(&document_, &ProgrammingDocument::filePathChanged, this, &frmMain::showFilePath);
    connect(grid_, &ChannelGridView::cellClicked, editor_.get(), &ChannelEditor::txtChannel_Click);
    connect(grid_, &ChannelGridView::cellRightPressed, editor_.get(),
            &ChannelEditor::txtChannel_RightPressed);
    connect(grid_, &ChannelGridView::editRequested, editor_.get(), &ChannelEditor::focusReceiveBox);
}

void frmMain::InitItem() {
    editor_->fillLists();
    lists_->fillLists();
    lists_->DefaultParameter();
    editor_->setNoChannelState();
    chkScan->setEnabled(false);
    chkScan->setChecked(false);
    setListPosition(cboTransPower, 0);
    cboTransPower->setEnabled(false);
}

void frmMain::loadSettings(const UserSettings& loaded) {
    bars_->checkLanguage(settings_.language);
    lists_->restoreModel(loaded.model);
}

void frmMain::recolour() {
    applyBackgrounds();
    grid_->channels().showChannels();
    editor_->colourBoxesQuietly();
}

void frmMain::finishStartUp() {
    status().setNotice(messages_.text(TextId::gstrReady));
    editor_->finishStartUp();
}

void frmMain::showFilePath() {
    status().showFilePath(document_, messages_);
}

// The title keeps its configured text; the modified mark shows only in the title bar.
void frmMain::showTitle() {
    if (messages_.textLanguage() == 0)
        return;
    const QString title = messages_.textLanguage() == kChinese ? settings_.titles.chsTitle
                                                               : settings_.titles.engTitle;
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
