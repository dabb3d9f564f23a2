#pragma once

#include "core/radio_image.h"
#include "ui/document/programming_document.h"

#include <QString>

namespace norvel {

class Messenger;
class SettingsStore;
struct WindowSettings;

// Brings a radio image that came in (a file opened, a radio read) into the document.
class ProgrammingLoader {
  public:
    ProgrammingLoader(ProgrammingDocument& document, const WindowSettings& settings,
                      Messenger& messages, SettingsStore& store)
        : document_(document), settings_(settings), messages_(messages), store_(store) {}

    // Decodes `image` into the document as one step named `step`, with `filePath` as the
    // current file, and shows it as a programming that came in is shown. An image decoded
    // only in part is told; false then.
    bool SoftDisplay(const RadioImage& image, const StepName& step, const QString& filePath);

  private:
    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    SettingsStore& store_;
};

} // namespace norvel
