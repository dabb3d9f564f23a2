#include "ui/commands/programming_comparison.h"

#include "core/image_decoder.h"
#include "core/programming_diff.h"
#include "ui/dialogs/frm_compare.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/spoken_notice.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/settings_store.h"

namespace norvel {

void ProgrammingComparison::compareWith(const Programming& other, const QString& otherName) {
    const Programming mine = document_.programming();
    frmCompare dialog(mine, other, {messages_.text(TextId::gstrCmpThisProgramming), otherName},
                      settings_.catalogue, messages_.textLanguage(), settings_.colours.full,
                      dialogParent_);
    if (dialogs_.run(dialog) != QDialog::Accepted)
        return;
    const std::vector<ProgrammingDifference>& chosen = dialog.chosenDifferences();
    if (chosen.empty())
        return;
    document_.change(
        {TextId::gstrStepTakeOther, static_cast<int>(chosen.size()), TextId::gstrStepTakeOtherOne},
        takeOtherValues(mine, other, chosen));
    SpokenNotice::sayOutcome(document_.history().undoText());
    // The model is a saved setting.
    if (document_.programming().model != mine.model)
        store_.saveSettings();
}

Programming ProgrammingComparison::decodeAside(const RadioImage& image) {
    const DecodeResult result = SoftDisplay(image, {document_.programming(), {}},
                                            settings_.catalogue, settings_.defaults, GridTexts{});
    if (!result.complete())
        messages_.inform(TextId::gstrMsgPartialData, PromptIcon::Exclamation);
    return result.programming;
}

} // namespace norvel
