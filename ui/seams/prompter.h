#pragma once

#include <QString>

namespace norvel {

enum class PromptIcon { Question, Information, Exclamation, Critical };

// Every message box and question of the window goes through here, so that tests can
// answer them and nothing modal blocks a test run.
class Prompter {
  public:
    virtual ~Prompter() = default;
    // A message with an OK button.
    virtual void inform(const QString& title, const QString& text, PromptIcon icon) = 0;
    // The same, with a second text below the first that says why and what to do.
    virtual void informWithDetail(const QString& title, const QString& text,
                                  const QString& informative, PromptIcon icon) = 0;
    // A Yes/No question with Yes as the default button; true when Yes was answered.
    virtual bool askYesNo(const QString& title, const QString& text, PromptIcon icon) = 0;
};

} // namespace norvel
