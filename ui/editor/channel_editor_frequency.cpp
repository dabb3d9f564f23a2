#include "config/qt_text.h"
#include "core/codecs.h"
#include "core/model_band.h"
#include "core/number_text.h"
#include "ui/document/programming_document.h"
#include "ui/editor/channel_editor.h"
#include "ui/kit/messenger.h"
#include "ui/kit/widget_helpers.h"
#include "ui/kit/window_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace norvel {

void ChannelEditor::setBoxText(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    box->setText(text);
    if (box == c_.txtReceFre)
        txtReceFre_Change();
    else
        txtTransFre_Change();
}

void ChannelEditor::reformatBox(QLineEdit* box) {
    const std::optional<double> value = frequencyValue(box);
    if (value && std::isfinite(*value))
        setBoxText(box, QString::fromStdString(formatFrequency(*value)));
}

// Snaps the box to the channel raster; false when the value cannot be counted in 10 Hz
// units, which leaves the box as it is.
bool ChannelEditor::snapBox(QLineEdit* box) {
    const std::optional<double> value = frequencyValue(box);
    if (!value || !std::isfinite(*value))
        return false;
    const RadioModel* model = currentModel();
    const std::optional<double> snapped = snapToRaster(*value, model && model->has446Band());
    if (!snapped)
        return false;
    setBoxText(box, QString::fromStdString(formatFrequency(*snapped)));
    return true;
}

// False when no model is selected, so there is no low edge to fall back to.
bool ChannelEditor::replaceByLowEdge(QLineEdit* box) {
    const RadioModel* model = currentModel();
    if (!model)
        return false;
    setBoxText(box, QString::number(model->lowEdge));
    return true;
}

void ChannelEditor::txtReceFre_Change() {
    if (!frequencyValue(c_.txtReceFre)) {
        c_.txtReceFre->clear();
        c_.cboReceQTSel->setCurrentIndex(-1);
        c_.cboReceQTSel->setEnabled(false);
        c_.chkForbidTrans->setEnabled(false);
        c_.chkShift->setEnabled(false);
        c_.chkForbidTrans->setChecked(false);
        c_.chkShift->setChecked(false);
        return;
    }
    if (c_.cboReceQTSel->currentIndex() == -1)
        setListPosition(c_.cboReceQTSel, 0);
    c_.cboReceQTSel->setEnabled(true);
    c_.chkForbidTrans->setEnabled(true);
    c_.chkShift->setEnabled(true);
    c_.chkShift->setChecked(false);
}

void ChannelEditor::txtTransFre_Change() {
    if (!frequencyValue(c_.txtTransFre)) {
        c_.txtTransFre->clear();
        c_.cboTransQTSel->setCurrentIndex(-1);
        c_.cboTransQTSel->setEnabled(false);
        return;
    }
    c_.cboTransQTSel->setEnabled(true);
    if (c_.cboTransQTSel->currentIndex() == -1)
        setListPosition(c_.cboTransQTSel, 0);
}

void ChannelEditor::frequencyBox_LostFocus(bool receive) {
    QLineEdit* box = receive ? c_.txtReceFre : c_.txtTransFre;
    if (settings_.valLegal) {
        gblnCheckRece = receive;
        DetValLegal(gblnCheckRece);
        return;
    }
    const std::optional<double> value = frequencyValue(box);
    if (!value)
        return;
    if (!isStorableFrequency(*value)) {
        if (!replaceByLowEdge(box))
            return;
        JudgeFreRange();
    }
    snapBox(box);
}

QString ChannelEditor::rangeMessage(bool receive) const {
    const TextId word = receive ? TextId::gstrRangeRece : TextId::gstrRangeTrans;
    return messages_.text(word) + messages_.text(TextId::gstrRangePrefix);
}

void ChannelEditor::DetValLegal(bool mblnTransOrRece) {
    QLineEdit* box = mblnTransOrRece ? c_.txtReceFre : c_.txtTransFre;
    std::optional<double> value = frequencyValue(box);
    if (!value) {
        setBoxText(box, QString());
        return;
    }
    const RadioModel* model = currentModel();
    if (!model)
        return;

    bool legal = false;
    QString range;
    if (model->has446Band()) {
        legal = isInModelBand(*model, *value, settings_.pmr446Plan);
        range = QString::fromStdString(bandText(*model, settings_.pmr446Plan));
    } else {
        reformatBox(box);
        value = frequencyValue(box);
        legal = model->lowEdge <= *value && *value <= model->highEdge;
        range = QString::fromStdString(model->band);
    }
    gblnFreLegal = legal;

    if (legal) {
        snapBox(box);
        return;
    }
    if (!settings_.warningColourMode()) {
        messages_.inform(rangeMessage(mblnTransOrRece) + range, PromptIcon::Critical);
        setBoxText(box, QString());
        setPaletteColour(box, QPalette::Text, colourFromBgr(settings_.colours.black));
        box->setFocus();
        return;
    }
    if (!snapBox(box) || !model->has446Band())
        return;
    if (isInModelBand(*model, frequencyValue(box).value_or(0), settings_.pmr446Plan))
        gblnFreLegal = true;
    else
        setPaletteColour(box, QPalette::Text, colourFromBgr(settings_.colours.hint));
}

void ChannelEditor::JudgeFreRange() {
    gblnReceOver = false;
    gblnTransOver = false;
    if (!settings_.valLegal)
        return;
    gblnFreLegal = true;
    const auto checkOneBox = [this](bool receive, bool& over) {
        gblnCheckRece = receive;
        DetValLegal(gblnCheckRece);
        QLineEdit* box = receive ? c_.txtReceFre : c_.txtTransFre;
        over = !gblnFreLegal;
        setPaletteColour(box, QPalette::Text, colourFromBgr(settings_.frequencyTextColour(over)));
    };
    checkOneBox(false, gblnTransOver);
    checkOneBox(true, gblnReceOver);
}

// The box is never shown: only the start-up restoring of "FreEqual" reaches this.
void ChannelEditor::chkFreReceEquTrans_Click() {
    if (!c_.chkFreReceEquTrans->isChecked())
        return;
    if (c_.txtReceFre->text().isEmpty())
        setBoxText(c_.txtReceFre, c_.txtTransFre->text());
    else if (c_.txtTransFre->text().isEmpty())
        setBoxText(c_.txtTransFre, c_.txtReceFre->text());
    else
        setBoxText(c_.txtReceFre, c_.txtTransFre->text());
}

// The boxes' colours after the stored channel was shown anew, without any message.
void ChannelEditor::colourBoxesQuietly() {
    for (QLineEdit* box : {c_.txtReceFre, c_.txtTransFre}) {
        const double value = frequencyValue(box).value_or(kNotSet);
        setPaletteColour(
            box, QPalette::Text,
            colourFromBgr(settings_.storedFrequencyColour(document_.programming().model, value)));
    }
}

} // namespace norvel
