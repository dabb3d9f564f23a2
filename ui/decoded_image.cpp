#include "ui/channel_grid_widget.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QComboBox>

namespace norvel {

Programming frmMain::currentProgramming() const {
    Programming programming;
    programming.model = cboTypeSel->currentIndex();
    programming.settings = functionSettings();
    programming.channels = gdblChData;
    return programming;
}

GridTexts frmMain::currentGridTexts() const {
    return {namedText(TextId::gstrNone).toStdString(), namedText(TextId::gstrYes).toStdString(),
            namedText(TextId::gstrNo).toStdString()};
}

DecodeInput frmMain::currentDecodeInput() const {
    DecodeInput input{currentProgramming(), {}};
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int field = 0; field < kFieldCount; ++field)
            input.grid.texts[channel][field] = grid_->cellText(field, channel).toStdString();
        input.grid.rowInUse[channel] = isChannelInUse(gdblChData[channel]);
    }
    return input;
}

bool frmMain::SoftDisplay(const RadioImage& image) {
    const DecodeResult result =
        norvel::SoftDisplay(image, currentDecodeInput(), catalogue_, defaults_, currentGridTexts());
    applyDecodedImage(result);
    if (!result.complete())
        showMessage(namedText(TextId::gstrMsgPartialData), PromptIcon::Exclamation);
    return result.complete();
}

// A decoding that stopped early has changed only the model and some function lists.
void frmMain::applyDecodedImage(const DecodeResult& result) {
    const Programming& decoded = result.programming;
    if (decoded.model != cboTypeSel->currentIndex()) {
        gblnAutoModel = true;
        selectModel(decoded.model);
        gblnAutoModel = false;
    }
    setFunctionSettings(decoded.settings);
    if (!result.complete())
        return;
    gdblChData = decoded.channels;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int field = 0; field < kFieldCount; ++field)
            grid_->setCellText(field, channel,
                               QString::fromStdString(result.grid.texts[channel][field]));
        grid_->setRowBackground(
            channel,
            colourFromBgr(result.grid.rowInUse[channel] ? colours_.textText : colours_.text));
    }
    ChannelEdit();
    ChInfoColor();
    gblnReceOver = false;
    gblnTransOver = false;
    JudgeFreRange();
}

} // namespace norvel
