#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace norvel {

// The dialog a read or write of the radio runs in: one button that starts the session and
// a progress bar that follows it block by block.
class frmCommun : public QDialog {
    Q_OBJECT

  public:
    frmCommun(bool readFre, int language, std::uint32_t colorFull, QWidget* parent = nullptr);

    void setProgressMaximum(int maximum);
    void setProgress(int value);
    // While a session runs the dialog cannot be closed but by the session itself.
    void setSessionRunning(bool running) { sessionRunning_ = running; }
    // The radio on the port holds part of a cut write, as `note` says: a write is offered as
    // writing again.
    void showPartlyWritten(const QString& note);

    void reject() override;

  signals:
    void cmdRW_Clicked();

  private:
    QProgressBar* prgCommunicate;
    QPushButton* cmdRW;
    QLabel* lblCutWrite;
    bool readFre_;
    int language_;
    bool sessionRunning_ = false;
};

} // namespace norvel
