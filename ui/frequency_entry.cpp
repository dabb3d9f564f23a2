#include "core/codecs.h"
#include "core/model_band.h"
#include "core/number_text.h"
#include "ui/frm_main.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace norvel {

void frmMain::setBoxText(QLineEdit* box, const QString& text) {
    if (box->text() == text)
        return;
    box->setText(text);
    if (box == txtReceFre)
        txtReceFre_Change();
    else
        txtTransFre_Change();
}

void frmMain::reformatBox(QLineEdit* box) {
    const std::optional<double> value = frequencyValue(box);
    if (value && std::isfinite(*value))
        setBoxText(box, QString::fromStdString(formatFrequency(*value)));
}

// Snaps the box to the channel raster; false when the value cannot be counted in 10 Hz
// units, which leaves the box as it is.
bool frmMain::snapBox(QLineEdit* box) {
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
bool frmMain::replaceByLowEdge(QLineEdit* box) {
    const RadioModel* model = currentModel();
    if (!model)
        return false;
    setBoxText(box, QString::number(model->lowEdge));
    return true;
}

void frmMain::txtReceFre_Change() {
    if (!frequencyValue(txtReceFre)) {
        txtReceFre->clear();
        cboReceQTSel->setCurrentIndex(-1);
        cboReceQTSel->setEnabled(false);
        chkForbidTrans->setEnabled(false);
        chkShift->setEnabled(false);
        chkForbidTrans->setChecked(false);
        chkShift->setChecked(false);
        return;
    }
    if (cboReceQTSel->currentIndex() == -1)
        setListPosition(cboReceQTSel, 0);
    cboReceQTSel->setEnabled(true);
    chkForbidTrans->setEnabled(true);
    chkShift->setEnabled(true);
    chkShift->setChecked(false);
}

void frmMain::txtTransFre_Change() {
    if (!frequencyValue(txtTransFre)) {
        txtTransFre->clear();
        cboTransQTSel->setCurrentIndex(-1);
        cboTransQTSel->setEnabled(false);
        return;
    }
    cboTransQTSel->setEnabled(true);
    if (cboTransQTSel->currentIndex() == -1)
        setListPosition(cboTransQTSel, 0);
}

void frmMain::frequencyBox_LostFocus(bool receive) {
    QLineEdit* box = receive ? txtReceFre : txtTransFre;
    if (gblnValLegal) {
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

QString frmMain::rangeMessage(bool receive) const {
    const TextId word = receive ? TextId::gstrRangeRece : TextId::gstrRangeTrans;
    return QString::fromUtf8(interfaceText(word, gintLanguage)) +
           QString::fromUtf8(interfaceText(TextId::gstrRangePrefix, gintLanguage));
}

void frmMain::DetValLegal(bool mblnTransOrRece) {
    QLineEdit* box = mblnTransOrRece ? txtReceFre : txtTransFre;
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
        legal = isInModelBand(*model, *value);
        range = QString::fromStdString(bandText(*model));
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
    if (!warningColourMode()) {
        showMessage(rangeMessage(mblnTransOrRece) + range, PromptIcon::Critical);
        setBoxText(box, QString());
        setPaletteColour(box, QPalette::Text, colourFromBgr(colours_.black));
        box->setFocus();
        return;
    }
    if (!snapBox(box) || !model->has446Band())
        return;
    if (isInModelBand(*model, frequencyValue(box).value_or(0)))
        gblnFreLegal = true;
    else
        setPaletteColour(box, QPalette::Text, colourFromBgr(colours_.hint));
}

void frmMain::JudgeFreRange() {
    gblnReceOver = false;
    gblnTransOver = false;
    if (!gblnValLegal)
        return;
    gblnFreLegal = true;
    const auto checkOneBox = [this](bool receive, bool& over) {
        gblnCheckRece = receive;
        DetValLegal(gblnCheckRece);
        QLineEdit* box = receive ? txtReceFre : txtTransFre;
        over = !gblnFreLegal;
        setPaletteColour(box, QPalette::Text, frequencyTextColour(over));
    };
    checkOneBox(false, gblnTransOver);
    checkOneBox(true, gblnReceOver);
}

// The box is never shown: only the start-up restoring of "FreEqual" reaches this.
void frmMain::chkFreReceEquTrans_Click() {
    if (!chkFreReceEquTrans->isChecked())
        return;
    if (txtReceFre->text().isEmpty())
        setBoxText(txtReceFre, txtTransFre->text());
    else if (txtTransFre->text().isEmpty())
        setBoxText(txtTransFre, txtReceFre->text());
    else
        setBoxText(txtReceFre, txtTransFre->text());
}

} // namespace norvel
