#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/grid/channel_table_model.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"
#include "ui/lists/programming_lists.h"
#include "ui/window/frm_main.h"
#include "ui/window/qt_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <array>

namespace norvel {
namespace {

struct NamedText {
    const char* control;
    TextId text;
};

struct Caption {
    const char* control;
    TextId text;
    char accessKey = 0; // the letter an English caption underlines
};

// The access keys stay clear of the menu bar's F, E, P, S and H.
constexpr Caption kCaptions[] = {
    {"fraTypeSel", TextId::gstrFraTypeSel},
    {"lblType", TextId::gstrLblType, 'M'},
    {"lblFre", TextId::gstrLblFre},
    {"fraFuncSet", TextId::gstrFraFuncSet},
    {"lblMoni", TextId::gstrLblMoni, 'K'},
    {"lblTransTimer", TextId::gstrLblTransTimer, 'T'},
    {"lblSql", TextId::gstrLblSql, 'L'},
    {"lblSavePow", TextId::gstrLblSavePow, 'B'},
    {"lblVoiceHint", TextId::gstrLblVoiceHint, 'n'},
    {"lblFuncScan", TextId::gstrLblFuncScan},
    {"fraFreSet", TextId::gstrFraFreSet},
    {"lblCh", TextId::gstrLblCh, 'C'},
    {"lblTransFre", TextId::gstrLblTransFre, 'x'},
    {"lblTransQT", TextId::gstrLblTransQT, 'o'},
    {"lblReceFre", TextId::gstrLblReceFre, 'R'},
    {"lblReceQT", TextId::gstrLblReceQT, 'D'},
    {"lblForbidTrans", TextId::gstrLblForbidTrans, 'u'},
    {"lblShift", TextId::gstrLblShift},
    {"lblTransPower", TextId::gstrLblTransPower},
    {"lblWideNarrow", TextId::gstrLblWideNarrow},
    {"lblScan", TextId::gstrLblScan},
    {"chkFreReceEquTrans", TextId::gstrChkFreReceEquTrans},
    {"chkDeteChanData", TextId::gstrChkDeteChanData, 'A'},
    {"cmdConfirm", TextId::gstrCmdConfirm},
    {"fraFreDisplay", TextId::gstrFraFreDisplay},
};

constexpr NamedText kToolTips[] = {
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
    "chkForbidTrans",
    "chkShift",
    "chkScan",
    "chkFreReceEquTrans",
    "chkDeteChanData",
    "cmdConfirm",
};

// English captions underline their access key; Chinese ones stay exactly as written.
QString withAccessKey(const QString& caption, char key, int language) {
    const qsizetype at = key && language == kEnglish ? caption.indexOf(QLatin1Char(key)) : -1;
    return at < 0 ? caption : caption.left(at) + u'&' + caption.mid(at);
}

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

// Every named control is looked up once, when the window is built: a name without its
// control stops the program at once instead of leaving a control without its text.
void frmMain::resolveControlTexts() {
    const auto control = [this](const char* name) {
        auto* found = findChild<QWidget*>(QString::fromLatin1(name));
        if (!found)
            qFatal("frmMain has no control named %s", name);
        return found;
    };
    for (const Caption& caption : kCaptions)
        controlTexts_.push_back(
            {control(caption.control), caption.text, TextId::Count, caption.accessKey});
    for (const NamedText& tip : kToolTips)
        controlTexts_.push_back({control(tip.control), TextId::Count, tip.text});
    for (const char* name : kFullColourControls)
        fullColourControls_.push_back(control(name));
    // The grid's headings, as the labels above and beside the cells always were.
    fullColourControls_.push_back(grid_->horizontalHeader());
    fullColourControls_.push_back(grid_->verticalHeader());
}

void frmMain::InitInterFace() {
    applyBackgrounds();
    if (settings_.language == kChinese || settings_.language == kEnglish) {
        messages_.textsApplied();
        document_.retextHistory();
        useQtTranslation(settings_.language);
        gstrFontName = settings_.language == kChinese ? gstrFontChs : gstrFontEng;
        applyFont();
        mnuAllData->setText(messages_.text(TextId::gstrAllData));
        showTitle();
    }
    if (messages_.textLanguage() != 0)
        bars_->retext(messages_.textLanguage());
    applyControlTexts();
    lists_->retextLists();
    editor_->retextLists();
    retextHiddenLists();
    showFilePath();
    status().setNotice(messages_.text(TextId::gstrReady));
    grid_->channels().showChannels();
    emit textsApplied();
}

void frmMain::applyBackgrounds() {
    const QColor full = colourFromBgr(settings_.colours.full);
    setPaletteColour(this, QPalette::Window, full);
    for (QWidget* control : fullColourControls_)
        setFullColour(control, full);
}

// Only the family follows the language; the frequency boxes keep their own font, and the
// grid cells and every other control take the window's.
void frmMain::applyFont() {
    QFont windowFont = font();
    windowFont.setFamily(gstrFontName);
    setFont(windowFont);
    mnuDelAllData->setFont(windowFont);
}

void frmMain::applyControlTexts() {
    for (const ControlText& text : controlTexts_) {
        if (text.caption != TextId::Count)
            setCaption(text.control, withAccessKey(messages_.text(text.caption), text.accessKey,
                                                   messages_.textLanguage()));
        if (text.toolTip != TextId::Count)
            text.control->setToolTip(messages_.text(text.toolTip));
    }
    nameUnlabelledControls();
}

// Controls without a label of their own are named from the same texts, for screen readers.
void frmMain::nameUnlabelledControls() {
    vsbSelCH->setAccessibleName(messages_.text(TextId::gstrLblCh));
    grid_->setAccessibleName(messages_.text(TextId::gstrFraFreDisplay));
}

// The hidden lists of settings the image does not carry keep their texts up to date too.
void frmMain::retextHiddenLists() {
    const std::pair<QComboBox*, std::array<TextId, 2>> lists[] = {
        {cboScan, {TextId::gstrTimeCtl, TextId::gstrCarrierCtl}},
        {cboTransPower, {TextId::gstrHigh, TextId::gstrLow}},
    };
    for (const auto& [list, texts] : lists) {
        for (int position = 0; position < list->count() && position < 2; ++position)
            list->setItemText(position, messages_.text(texts[position]));
    }
}

} // namespace norvel
