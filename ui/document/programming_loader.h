#pragma once

#include "core/radio_image.h"
#include "ui/document/programming_document.h"

#include <QString>

namespace norvel {

class frmMain;

// Decodes `image` into the window's document as one step named `step`, with `filePath`
// as the current file, and shows it as a programming that came in is shown. An image
// decoded only in part is told; false then.
bool SoftDisplay(frmMain& window, const RadioImage& image, const StepName& step,
                 const QString& filePath);

} // namespace norvel
