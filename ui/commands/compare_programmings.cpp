#include "ui/commands/compare_programmings.h"

#include "core/image_decoder.h"
#include "core/programming_diff.h"
#include "ui/dialogs/frm_compare.h"
#include "ui/window/frm_main.h"

namespace norvel {

void compareWithWindow(frmMain& window, const Programming& other, const QString& otherName) {
    ProgrammingDocument& document = window.document();
    const Programming mine = document.programming();
    frmCompare dialog(mine, other,
                      {window.messages().text(TextId::gstrCmpThisProgramming), otherName},
                      window.settings().catalogue, window.settings().language,
                      window.settings().colours.full, &window);
    if (window.dialogRunner().run(dialog) != QDialog::Accepted)
        return;
    const std::vector<ProgrammingDifference>& chosen = dialog.chosenDifferences();
    if (chosen.empty())
        return;
    document.change(
        {TextId::gstrStepTakeOther, static_cast<int>(chosen.size()), TextId::gstrStepTakeOtherOne},
        takeOtherValues(mine, other, chosen));
    // The model is a saved setting.
    if (document.programming().model != mine.model)
        window.saveSettings();
}

Programming decodeAside(frmMain& window, const RadioImage& image) {
    const DecodeResult result =
        SoftDisplay(image, {window.document().programming(), {}}, window.settings().catalogue,
                    window.settings().defaults, GridTexts{});
    if (!result.complete())
        window.messages().inform(TextId::gstrMsgPartialData, PromptIcon::Exclamation);
    return result.programming;
}

} // namespace norvel
