#pragma once

#include "core/interface_texts.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/prompter.h"

#include <QString>
#include <memory>

namespace norvel {

// The named texts in the language of the interface, and the message boxes titled "Notice"
// that tell the user of failures and ask questions.
class Messenger {
  public:
    Messenger(const WindowSettings& settings, std::unique_ptr<Prompter> prompter);

    // The interface texts were applied: from now on the texts follow the language of the
    // settings.
    void textsApplied() { textsApplied_ = true; }
    // The language the texts are in; 0 until the interface texts are first applied, and
    // every text is empty until then.
    int textLanguage() const { return textsApplied_ ? settings_.language : 0; }

    QString text(TextId id) const;
    void inform(const QString& text, PromptIcon icon);
    void inform(TextId id, PromptIcon icon) { inform(text(id), icon); }
    // With `informative` below `text`, smaller: the cause and what to do.
    void inform(TextId id, const QString& informative, PromptIcon icon);
    bool ask(const QString& text, PromptIcon icon);
    bool ask(TextId id, PromptIcon icon) { return ask(text(id), icon); }
    // A message box is open: focus that leaves a control for it has not left for the user.
    bool isShowing() const { return showing_; }

  private:
    const WindowSettings& settings_;
    std::unique_ptr<Prompter> prompter_;
    bool textsApplied_ = false;
    bool showing_ = false;
};

} // namespace norvel
