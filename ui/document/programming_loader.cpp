#include "ui/document/programming_loader.h"

#include "core/image_decoder.h"
#include "ui/editor/channel_editor.h"
#include "ui/window/frm_main.h"

namespace norvel {

bool SoftDisplay(frmMain& window, const RadioImage& image, const StepName& step,
                 const QString& filePath) {
    ProgrammingDocument& document = window.document();
    const Programming before = document.programming();
    const DecodeResult result = norvel::SoftDisplay(
        image, {before, {}}, window.settings().catalogue, window.settings().defaults, GridTexts{});
    // A model the image names is selected as the program selects one: the editor starts
    // again at channel 1, and the model is stored at once.
    const bool modelChanged = result.programming.model != before.model;
    if (modelChanged)
        window.editor().clearFrequencyBoxes();
    document.replace(step, result.programming, filePath);
    if (modelChanged) {
        window.editor().selectChannel(0);
        window.saveSettings();
        window.editor().reformatBoxes();
    }
    if (!result.complete()) {
        window.messages().inform(TextId::gstrMsgPartialData, PromptIcon::Exclamation);
        return false;
    }
    window.editor().showLoadedProgramming();
    return true;
}

} // namespace norvel
