#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>

namespace norvel {
namespace {

// Fills a list from scratch and leaves it without a selection, as a freshly filled list is.
void fillList(QComboBox* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

QStringList numberTexts(int first, int last, int step) {
    QStringList texts;
    for (int value = first; value <= last; value += step)
        texts << QString::number(value);
    return texts;
}

} // namespace

void frmMain::InitItem(const Catalogue& catalogue, const FunctionSettings& defaults,
                       const Titles& titles) {
    catalogue_ = catalogue;
    TransReceCtcssList(true, true);
    TransReceCtcssList(false, true);
    QStringList modelNames;
    for (const RadioModel& model : catalogue_.models)
        modelNames << QString::fromStdString(model.name);
    fillList(cboTypeSel, modelNames);
    titles_ = titles;
    fillFixedLists();
    defaults_ = defaults;
    DefaultParameter();
    setNoChannelState();
}

// The language-dependent items are empty until the interface texts are applied.
void frmMain::fillFixedLists() {
    const QString off = namedText(TextId::gstrOff);
    const QString on = namedText(TextId::gstrOn);
    fillList(cboMoniSel, {off, namedText(TextId::gstrMoniMomentary),
                          namedText(TextId::gstrMoniLock), namedText(TextId::gstrSqlOffMomentary)});
    fillList(cboSqlSel, numberTexts(0, kSqlItems - 1, 1));
    fillList(cboVoiceHintSel, {on, off});
    fillList(cboTransTimeSel, QStringList{off} + numberTexts(30, 30 * (kTimeOutItems - 1), 30));
    fillList(cboSavePowSel, {on, off});
    fillList(cboChSel, numberTexts(1, kChannelCount, 1));
}

void frmMain::setNoChannelState() {
    setListPosition(cboTransQTSel, 0);
    setListPosition(cboReceQTSel, 0);
    selectChannel(0);
    for (QComboBox* list : {cboReceQTSel, cboTransQTSel}) {
        list->setCurrentIndex(-1);
        list->setEnabled(false);
    }
    for (QCheckBox* box : {chkForbidTrans, chkShift, chkScan}) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    setListPosition(cboTransPower, 0);
    cboTransPower->setEnabled(false);
}

void frmMain::resetEditor() {
    selectChannel(0);
    setBoxText(txtReceFre, QString());
    setBoxText(txtTransFre, QString());
}

void frmMain::DefaultParameter() {
    FunctionSettings settings = functionSettings();
    norvel::DefaultParameter(settings, defaults_);
    setFunctionSettings(settings);
}

FunctionSettings frmMain::functionSettings() const {
    FunctionSettings settings;
    settings.moniKey = cboMoniSel->currentIndex();
    settings.timeOut = cboTransTimeSel->currentIndex();
    settings.sql = cboSqlSel->currentIndex();
    settings.batSave = cboSavePowSel->currentIndex();
    settings.toneHint = cboVoiceHintSel->currentIndex();
    settings.wideNarrow = cboWideNarrow->currentIndex();
    return settings;
}

void frmMain::setFunctionSettings(const FunctionSettings& settings) {
    setListPosition(cboMoniSel, settings.moniKey);
    setListPosition(cboTransTimeSel, settings.timeOut);
    setListPosition(cboSqlSel, settings.sql);
    setListPosition(cboSavePowSel, settings.batSave);
    setListPosition(cboVoiceHintSel, settings.toneHint);
    setListPosition(cboWideNarrow, settings.wideNarrow);
}

void frmMain::loadSettings(const UserSettings& settings) {
    colours_ = settings.colours;
    gblnValLegal = settings.valLegal;
    gstrOverFreFont = settings.overFreFont;
    gintLanguage = settings.language == kChinese ? kChinese : kEnglish;
    bars_->checkLanguage(gintLanguage);
    gintComPort = settings.comPort;
    status().setCom(QStringLiteral("COM") + settings.comText);
    gblnAutoModel = true;
    restoreModel(settings.model);
    gblnAutoModel = false;
}

void frmMain::setFreEqual(int freEqual) {
    const bool freEqualOn = freEqual != 0;
    if (chkFreReceEquTrans->isChecked() != freEqualOn) {
        chkFreReceEquTrans->setChecked(freEqualOn);
        chkFreReceEquTrans_Click();
    }
}

} // namespace norvel
