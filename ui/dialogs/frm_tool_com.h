#pragma once

#include "link/port_finder.h"
#include "link/port_map.h"
#include "link/radio_probe.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace norvel {

class CutWriteRecord;
class Messenger;
class PortLister;

// What the port dialog starts from.
struct PortDialogSetup {
    int comPort = 0;
    int language = 0;
    std::uint32_t colorFull = 0;
    PortMap map;            // each number's device, the virtual radio's included
    int virtualPort = 0;    // the virtual radio's number for this run, 0 for none
    QString answeredDevice; // where a radio answered last; empty for none
    // The radio test on `device`, through the window's line.
    std::function<ProbeResult(const QString& device)> probe;
};

// A device that a number was given to in the dialog.
struct PortMapping {
    int number = 0;
    QString device;
};

// The port dialog: COM1 to COM16, each with the device it stands for on this machine,
// whether that device is there now and the adapter behind it. Find watches for the cable
// being plugged in and selects its port; Test asks the selected port's radio to answer and
// changes nothing. OK takes the selected number, Cancel and the close box keep the number
// the dialog opened with.
class frmToolCom : public QDialog {
    Q_OBJECT

  public:
    frmToolCom(PortDialogSetup setup, const PortLister& lister, const CutWriteRecord& cutWrites,
               Messenger& messages, QWidget* parent = nullptr);

    int comPort() const { return gintComPort; }
    // The number the user gave a found device, to be kept when the dialog was accepted.
    const std::optional<PortMapping>& newMapping() const { return newMapping_; }

  private:
    void buildLayout();
    QLayout* buildButtons();
    void applyLanguage();
    void showPorts();
    int proposedPort() const;
    int selectedPort() const;
    void select(int number);
    void cmdFind_Click();
    void startFinding();
    void stopFinding();
    void portAppeared(const FoundPort& port);
    bool offerNumber(FoundPort& port);
    int freeNumber() const;
    void cmdTest_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    PortDialogSetup setup_;
    const PortLister& lister_;
    const CutWriteRecord& cutWrites_;
    Messenger& messages_;
    int gintComPort;
    int mintComPort;
    std::optional<PortMapping> newMapping_;
    std::unique_ptr<PortFinder> finder_;
    std::array<QRadioButton*, kLastPort> COM1{};
    std::array<QLabel*, kLastPort> hints_{};
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdTest = nullptr;
    QLabel* lblFind = nullptr;
    QLabel* lblTestResult = nullptr;
};

} // namespace norvel
