#pragma once

#include "ui/seams/prompter.h"

class QWidget;

namespace norvel {

// Asks through QMessageBox, over `parent`.
class MessageBoxPrompter : public Prompter {
  public:
    explicit MessageBoxPrompter(QWidget* parent) : parent_(parent) {}
    void inform(const QString& title, const QString& text, PromptIcon icon) override;
    void informWithDetail(const QString& title, const QString& text, const QString& informative,
                          PromptIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, PromptIcon icon) override;

  private:
    QWidget* parent_;
};

} // namespace norvel
