#include "ui/document/programming_loader.h"

#include "core/image_decoder.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/settings_store.h"

namespace norvel {

bool ProgrammingLoader::SoftDisplay(const RadioImage& image, const StepName& step,
                                    const QString& filePath) {
    const Programming before = document_.programming();
    const DecodeResult result = norvel::SoftDisplay(image, {before, {}}, settings_.catalogue,
                                                    settings_.defaults, GridTexts{});
    // A model the image names is selected as the program selects one, and stored at once.
    const bool modelChanged = result.programming.model != before.model;
    document_.replace(step, result.programming, filePath,
                      modelChanged ? ChangeCause::NewModel : ChangeCause::Step);
    if (modelChanged)
        store_.saveSettings();
    if (!result.complete()) {
        messages_.inform(TextId::gstrMsgPartialData, PromptIcon::Exclamation);
        return false;
    }
    document_.finishLoading();
    return true;
}

} // namespace norvel
