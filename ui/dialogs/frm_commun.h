#pragma once

#include <QDialog>
#include <cstdint>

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
    // Painted at once: the session keeps the event loop busy.
    void setProgress(int value);

  signals:
    void cmdRW_Clicked();

  private:
    QProgressBar* prgCommunicate;
    QPushButton* cmdRW;
};

} // namespace norvel
