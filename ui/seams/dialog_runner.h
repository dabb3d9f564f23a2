#pragma once

#include <QDialog>

namespace norvel {

// Shows the window's modal dialogs, so that tests can work a dialog's controls instead of
// waiting on its event loop.
class DialogRunner {
  public:
    virtual ~DialogRunner() = default;
    // Returns the dialog's result code once it has closed.
    virtual int run(QDialog& dialog) = 0;
};

class ModalDialogRunner : public DialogRunner {
  public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace norvel
