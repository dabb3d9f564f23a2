#pragma once

#include "ui/commands/radio_after_radio.h"

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace norvel {

class FileChooser;
class Messenger;
class SerialLine;

// Writes the window's programming to radio after radio on the session port and lists each
// one with its outcome. The list can be copied and saved as CSV. Escape and Close work
// only while no radio is being written or awaited.
class frmWriteSeveral : public QDialog {
    Q_OBJECT

  public:
    // `job` names the programming, the port and the language; the dialog sets how radios
    // are verified and started.
    frmWriteSeveral(const SeveralRadiosJob& job, SerialLine& line, Messenger& messages,
                    FileChooser& chooser, std::uint32_t colorFull, QWidget* parent = nullptr);

    // The list as CSV: a heading, then a line per radio.
    QString listCsv() const;

    void reject() override;

  private:
    void buildControls();
    void layOut();
    void applyLanguage();
    void cmdStart_Click();
    void cmdCopyList_Click();
    void cmdSaveList_Click();
    void showStep(RadioAfterRadio::Step step, int radio);
    void showProgress(int framed, int total);
    void addRadio(const RadioRow& row);
    void showCounts();
    QString text(TextId id) const;

    SeveralRadiosJob job_;
    Messenger& messages_;
    FileChooser& chooser_;
    RadioAfterRadio runner_;
    int programmed_ = 0;
    int failed_ = 0;
    bool started_ = false;

    QCheckBox* chkVerify = nullptr;
    QGroupBox* fraNextRadio = nullptr;
    QRadioButton* optNextRadio = nullptr;
    QRadioButton* optWaitRadio = nullptr;
    QLabel* lblState = nullptr;
    QProgressBar* prgRadio = nullptr;
    QLabel* lblProgrammed = nullptr;
    QLabel* lblFailed = nullptr;
    QLabel* lblRadios = nullptr;
    QTreeWidget* lstRadios = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdNextRadio = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdCopyList = nullptr;
    QPushButton* cmdSaveList = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace norvel
