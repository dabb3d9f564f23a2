#pragma once

#include "link/port_map.h"
#include "link/radios_on_ports.h"
#include "ui/dialogs/radio_row.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace norvel {

class FileChooser;
class Messenger;

// What Write to Several Radios starts from.
struct SeveralRadiosSetup {
    RadioPlan plan;     // the programming, the language and the folders; the device is each port's
    PortMap map;        // each port number's device
    int windowPort = 0; // the window's port, chosen to begin with
    std::uint32_t colorFull = 0;
};

// Writes the window's programming to radio after radio on one or more ports side by side and
// lists each radio with its outcome, and with its port when there are several. The list can
// be copied and saved as CSV. Escape and Close work only while no radio is being written or
// awaited.
class frmWriteSeveral : public QDialog {
    Q_OBJECT

  public:
    // The dialog sets how radios are verified and started, and on which ports; `runs` writes
    // them.
    frmWriteSeveral(SeveralRadiosSetup setup, RadiosOnPorts& runs, Messenger& messages,
                    FileChooser& chooser, QWidget* parent = nullptr);

    // The list as CSV: a heading, then a line per radio.
    QString listCsv() const;

    void reject() override;

  private:
    // Where a port of the run stands.
    struct PortState {
        int number = 0;
        QString device;
        RadioAfterRadio::Step step = RadioAfterRadio::Step::Idle;
        int radio = 0;
        int framed = 0;
        int total = 0;
    };

    void buildControls();
    void buildPortList();
    void layOut();
    void applyLanguage();
    void cmdStart_Click();
    void cmdCopyList_Click();
    void cmdSaveList_Click();
    void showStep(int port, RadioAfterRadio::Step step, int radio);
    void showProgress(int port, int framed, int total);
    void addRadio(int port, int radio, const RadioOutcome& outcome);
    void enableControls();
    void showState();
    QString stateText(const PortState& port) const;
    void showBar();
    void showCounts();
    std::vector<int> chosenPorts() const;
    QString text(TextId id) const;

    SeveralRadiosSetup setup_;
    RadiosOnPorts& runs_;
    Messenger& messages_;
    FileChooser& chooser_;
    RadioPlan runPlan_;            // the plan of the run under way or last run
    std::vector<PortState> ports_; // of the run under way or last run
    int programmed_ = 0;
    int failed_ = 0;
    bool started_ = false;

    QCheckBox* chkVerify = nullptr;
    QLabel* lblPorts = nullptr;
    QListWidget* lstPorts = nullptr;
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
