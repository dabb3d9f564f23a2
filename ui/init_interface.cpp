#include "ui/fonts.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <vector>

namespace norvel {
namespace {

struct ControlText {
    const char* control;
    TextId text;
};

constexpr ControlText kCaptions[] = {
    {"fraTypeSel", TextId::gstrFraTypeSel},
    {"lblType", TextId::gstrLblType},
    {"lblFre", TextId::gstrLblFre},
    {"fraFuncSet", TextId::gstrFraFuncSet},
    {"lblMoni", TextId::gstrLblMoni},
    {"lblTransTimer", TextId::gstrLblTransTimer},
    {"lblSql", TextId::gstrLblSql},
    {"lblSavePow", TextId::gstrLblSavePow},
    {"lblVoiceHint", TextId::gstrLblVoiceHint},
    {"lblFuncScan", TextId::gstrLblFuncScan},
    {"fraFreSet", TextId::gstrFraFreSet},
    {"lblCh", TextId::gstrLblCh},
    {"lblTransFre", TextId::gstrLblTransFre},
    {"lblTransQT", TextId::gstrLblTransQT},
    {"lblReceFre", TextId::gstrLblReceFre},
    {"lblReceQT", TextId::gstrLblReceQT},
    {"lblForbidTrans", TextId::gstrLblForbidTrans},
    {"lblShift", TextId::gstrLblShift},
    {"lblTransPower", TextId::gstrLblTransPower},
    {"lblWideNarrow", TextId::gstrLblWideNarrow},
    {"lblScan", TextId::gstrLblScan},
    {"chkFreReceEquTrans", TextId::gstrChkFreReceEquTrans},
    {"chkDeteChanData", TextId::gstrChkDeteChanData},
    {"cmdConfirm", TextId::gstrCmdConfirm},
    {"fraFreDisplay", TextId::gstrFraFreDisplay},
    {"lblFreDis", TextId::gstrLblFreDis},
    {"lblReceFreDis", TextId::gstrLblReceFreDis},
    {"lblTransFreDis", TextId::gstrLblTransFreDis},
    {"lblQTDQTDis", TextId::gstrLblQTDQTDis},
    {"lblQTDQTEncodeDis", TextId::gstrLblQTDQTEncodeDis},
    {"lblQTDQTDecodeDis", TextId::gstrLblQTDQTDecodeDis},
    {"lblForbidDis", TextId::gstrLblForbidDis},
    {"lblShiftDis", TextId::gstrLblShiftDis},
    {"lblTransPowerDis", TextId::gstrLblTransPowerDis},
    {"lblScanDis", TextId::gstrLblScanDis},
};

constexpr ControlText kToolTips[] = {
    {"cboTypeSel", TextId::gstrTipTypeSel},
    {"lblType", TextId::gstrTipTypeSel},
    {"lblFreVal", TextId::gstrTipFreRange},
    {"lblFre", TextId::gstrTipFreRange},
    {"lblMoni", TextId::gstrTipMoni},
    {"lblTransTimer", TextId::gstrTipTransTimer},
    {"lblSql", TextId::gstrTipSql},
    {"lblSavePow", TextId::gstrTipSavePow},
    {"lblVoiceHint", TextId::gstrTipVoiceHint},
    {"lblFuncScan", TextId::gstrTipFuncScan},
    {"lblCh", TextId::gstrTipCh},
    {"lblReceFre", TextId::gstrTipReceFre},
    {"lblReceQT", TextId::gstrTipReceQT},
    {"lblTransFre", TextId::gstrTipTransFre},
    {"lblTransQT", TextId::gstrTipTransQT},
    {"lblForbidTrans", TextId::gstrTipForbidTrans},
    {"lblShift", TextId::gstrTipShift},
    {"lblTransPower", TextId::gstrTipTransPower},
    {"lblWideNarrow", TextId::gstrTipWideNarrow},
    {"lblScan", TextId::gstrTipScan},
    {"chkFreReceEquTrans", TextId::gstrTipFreEqual},
    {"chkDeteChanData", TextId::gstrTipDelAll},
    {"cmdConfirm", TextId::gstrTipConfirm},
    {"lblFreDis", TextId::gstrTipFreDis},
    {"lblReceFreDis", TextId::gstrTipReceFreDis},
    {"lblTransFreDis", TextId::gstrTipTransFreDis},
    {"lblQTDQTDis", TextId::gstrTipQTDQTDis},
    {"lblQTDQTEncodeDis", TextId::gstrTipQTDQTEncodeDis},
    {"lblQTDQTDecodeDis", TextId::gstrTipQTDQTDecodeDis},
    {"lblForbidDis", TextId::gstrTipForbidDis},
    {"lblShiftDis", TextId::gstrTipShiftDis},
    {"lblTransPowerDis", TextId::gstrTipTransPowerDis},
    {"lblScanDis", TextId::gstrTipScanDis},
};

// Controls that take the window's background colour besides the window itself.
constexpr const char* kFullColourControls[] = {
    "picTypeSel",
    "picSetFunction",
    "picChannelEdit",
    "picChannelInformation",
    "fraTypeSel",
    "fraFuncSet",
    "fraFreSet",
    "fraFreDisplay",
    "lblType",
    "lblFre",
    "lblFreVal",
    "lblMoni",
    "lblTransTimer",
    "lblSql",
    "lblSavePow",
    "lblVoiceHint",
    "lblFuncScan",
    "lblCh",
    "lblReceFre",
    "lblReceQT",
    "lblTransFre",
    "lblTransQT",
    "lblForbidTrans",
    "lblShift",
    "lblTransPower",
    "lblWideNarrow",
    "lblScan",
    "lblFreDis",
    "lblReceFreDis",
    "lblTransFreDis",
    "lblQTDQTDis",
    "lblQTDQTEncodeDis",
    "lblQTDQTDecodeDis",
    "lblForbidDis",
    "lblShiftDis",
    "lblTransPowerDis",
    "lblScanDis",
    "chkForbidTrans",
    "chkShift",
    "chkScan",
    "chkFreReceEquTrans",
    "chkDeteChanData",
    "cmdConfirm",
};

void setCaption(QWidget* control, const QString& caption) {
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(caption);
}

// Labels and check boxes stay transparent, so they blend with the frame they sit on.
void setFullColour(QWidget* control, const QColor& colour) {
    setPaletteColour(control, QPalette::Window, colour);
    setPaletteColour(control, QPalette::Button, colour);
}

} // namespace

void frmMain::InitInterFace() {
    InitSignalBG();
    applyBackgrounds();
    if (gintLanguage == kChinese || gintLanguage == kEnglish) {
        textLanguage_ = gintLanguage;
        gstrFontName = gintLanguage == kChinese ? gstrFontChs : gstrFontEng;
        applyFont();
        mnuAllData->setText(namedText(TextId::gstrAllData));
        setWindowTitle(gintLanguage == kChinese ? titles_.chsTitle : titles_.engTitle);
    }
    if (textLanguage_ != 0)
        bars_->retext(textLanguage_);
    applyCaptions();
    retextLists();
    applyToolTips();
    if (!gstrFilePath.isEmpty())
        showFilePath();
    status().setNotice(namedText(TextId::gstrReady));
    retextGrid();
}

void frmMain::applyBackgrounds() {
    const QColor full = colourFromBgr(colours_.full);
    setPaletteColour(this, QPalette::Window, full);
    for (const char* name : kFullColourControls) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(name)))
            setFullColour(control, full);
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (auto* rowLabel = findChild<QWidget*>(QStringLiteral("lblChannel(%1)").arg(channel)))
            setFullColour(rowLabel, full);
    }
}

// Only the family follows the language; the frequency boxes keep their own font, and the
// grid cells and every other control take the window's.
void frmMain::applyFont() {
    QFont windowFont = font();
    windowFont.setFamily(gstrFontName);
    setFont(windowFont);
    mnuDelAllData->setFont(windowFont);
}

void frmMain::applyCaptions() {
    for (const ControlText& caption : kCaptions) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(caption.control)))
            setCaption(control, namedText(caption.text));
    }
}

void frmMain::applyToolTips() {
    for (const ControlText& tip : kToolTips) {
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(tip.control)))
            control->setToolTip(namedText(tip.text));
    }
}

// Items are replaced in place, so every list keeps its selected position.
void frmMain::retextLists() {
    const std::pair<QComboBox*, std::vector<TextId>> lists[] = {
        {cboMoniSel,
         {TextId::gstrOff, TextId::gstrMoniMomentary, TextId::gstrMoniLock,
          TextId::gstrSqlOffMomentary}},
        {cboVoiceHintSel, {TextId::gstrOn, TextId::gstrOff}},
        {cboSavePowSel, {TextId::gstrOn, TextId::gstrOff}},
        {cboScan, {TextId::gstrTimeCtl, TextId::gstrCarrierCtl}},
        {cboTransTimeSel, {TextId::gstrOff}},
        {cboTransQTSel, {TextId::gstrNone}},
        {cboReceQTSel, {TextId::gstrNone}},
        {cboTransPower, {TextId::gstrHigh, TextId::gstrLow}},
        {cboWideNarrow, {TextId::gstrWide, TextId::gstrNarrow}},
    };
    for (const auto& [list, texts] : lists) {
        int position = 0;
        for (TextId text : texts) {
            if (position < list->count())
                list->setItemText(position, namedText(text));
            ++position;
        }
    }
}

} // namespace norvel
