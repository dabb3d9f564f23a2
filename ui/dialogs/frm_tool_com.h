#pragma once

#include "link/port_map.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

class QRadioButton;

namespace norvel {

// The port dialog: COM1 to COM16, each with the device it stands for on this machine and
// whether that device is there now. OK takes the selected number, Cancel and the close box
// keep the number the dialog opened with.
class frmToolCom : public QDialog {
    Q_OBJECT

  public:
    // `virtualPort` is the number the virtual radio answers on for this run, 0 for none.
    frmToolCom(int comPort, int language, std::uint32_t colorFull,
               const std::vector<PortInfo>& ports, int virtualPort, QWidget* parent = nullptr);

    int comPort() const { return gintComPort; }

  private:
    void buildLayout(const std::vector<PortInfo>& ports, int virtualPort);
    void applyLanguage();
    void cmdOK_Click();
    void cmdCancel_Click();

    int gintComPort;
    int mintComPort;
    int language_;
    std::array<QRadioButton*, kLastPort> COM1{};
};

} // namespace norvel
