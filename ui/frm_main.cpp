#include "ui/frm_main.h"

#include "core/number_text.h"
#include "ui/fonts.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace norvel {
namespace {

// Focus that moves to a pop-up or another window has not left the control for the user.
bool focusMovedWithinWindow(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent), prompter_(std::make_unique<MessageBoxPrompter>(this)),
      settingsStore_(std::make_unique<NullSettingsStore>()),
      dialogRunner_(std::make_unique<ModalDialogRunner>()) {
    setObjectName(QStringLiteral("frmMain"));
    installFontSubstitutions();
    InitChannelParameter(gdblChData);
    buildLayout();
    connectHandlers();
}

frmMain::~frmMain() = default;

void frmMain::setPrompter(std::unique_ptr<Prompter> prompter) {
    prompter_ = std::move(prompter);
}

void frmMain::setSettingsStore(std::unique_ptr<SettingsStore> store) {
    settingsStore_ = std::move(store);
}

void frmMain::setDialogRunner(std::unique_ptr<DialogRunner> runner) {
    dialogRunner_ = std::move(runner);
}

void frmMain::finishStartUp() {
    status().setNotice(namedText(TextId::gstrReady));
    gblnFocusReceFre = true;
}

void frmMain::showFilePath() {
    status().setAddress(gstrFilePath.isEmpty() ? QString()
                                               : namedText(TextId::gstrFileName) + gstrFilePath);
}

int frmMain::selectedModel() const {
    return cboTypeSel->currentIndex();
}

void frmMain::focusReceiveBox() {
    txtReceFre->setFocus();
}

void frmMain::focusConfirmButton() {
    cmdConfirm->setFocus();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (!promptShowing_ && focusMovedWithinWindow(event)) {
            if (watched == txtReceFre || watched == txtTransFre)
                frequencyBox_LostFocus(watched == txtReceFre);
        }
        break;
    case QEvent::FocusIn:
        if (focusMovedWithinWindow(event)) {
            if (watched == cboReceQTSel || watched == cboTransQTSel)
                qtdqtList_GotFocus(watched == cboReceQTSel);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == lblForbidTrans &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            lblForbidTrans_Click();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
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

QString frmMain::namedText(TextId id) const {
    if (textLanguage_ == 0)
        return {};
    return QString::fromUtf8(interfaceText(id, textLanguage_));
}

const RadioModel* frmMain::currentModel() const {
    const int position = cboTypeSel->currentIndex();
    if (position < 0 || position >= static_cast<int>(catalogue_.models.size()))
        return nullptr;
    return &catalogue_.models[position];
}

bool frmMain::warningColourMode() const {
    return overFreFontIsOn(gstrOverFreFont);
}

// A message box shown while a frequency box loses the focus must not make that box lose
// the focus a second time.
void frmMain::showMessage(const QString& text, PromptIcon icon) {
    QScopedValueRollback guard(promptShowing_, true);
    prompter_->inform(namedText(TextId::gstrMsgTitle), text, icon);
}

bool frmMain::askQuestion(const QString& text, PromptIcon icon) {
    QScopedValueRollback guard(promptShowing_, true);
    return prompter_->askYesNo(namedText(TextId::gstrMsgTitle), text, icon);
}

bool frmMain::freEqual() const {
    return chkFreReceEquTrans->isChecked();
}

} // namespace norvel
