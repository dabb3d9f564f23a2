#pragma once

#include "ui/seams/prompter.h"

#include <functional>

class QWidget;

namespace norvel {

// Asks through QMessageBox, over the window `parent` gives when a box opens: the prompter
// is made before the window it speaks over.
class MessageBoxPrompter : public Prompter {
  public:
    explicit MessageBoxPrompter(std::function<QWidget*()> parent) : parent_(std::move(parent)) {}
    void inform(const QString& title, const QString& text, PromptIcon icon) override;
    void informWithDetail(const QString& title, const QString& text, const QString& informative,
                          PromptIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, PromptIcon icon) override;

  private:
    std::function<QWidget*()> parent_;
};

} // namespace norvel
