#pragma once

#include "link/radio_after_radio.h"
#include "ui/commands/radio_row.h"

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
class RadioWorker;
class SerialLine;

// Writes the window's programming to radio after radio on the session port and lists each
// one with its outcome. The list can be copied and saved as CSV. Escape and Close work
// only while no radio is being written or awaited.
class frmWriteSeveral : public QDialog {
    Q_OBJECT

  public:
    // `plan` names the programming, the port and the language; the dialog sets how radios
    // are verified and started. Radios are written over `line` on `worker`.
    frmWriteSeveral(const RadioPlan& plan, RadioWorker& worker, SerialLine& line,
                    Messenger& messages, FileChooser& chooser, std::uint32_t colorFull,
                    QWidget* parent = nullptr);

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
    void addRadio(int radio, const RadioOutcome& outcome);
    void showCounts();
    QString text(TextId id) const;

    RadioPlan plan_;
    Messenger& messages_;
    FileChooser& chooser_;
    RadioPlan runPlan_; // the plan of the run under way or last run
    std::atomic<int> radios_ = 0;
    RadioAfterRadio runner_; // after the count it numbers from
    RadioAfterRadio::Step step_ = RadioAfterRadio::Step::Idle;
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
