#pragma once

#include "core/bulk_edit.h"
#include "core/catalogue.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norvel {

// Edit > Set for Selected Channels: the fields to set on the selected channels in use, each
// ticked in a check box (picking a tone or a lockout value ticks it), and how many channels
// that is, empty channels being skipped. OK is enabled while a field is ticked and its value
// can be used.
class frmSetSelected : public QDialog {
    Q_OBJECT

  public:
    // `inUse` and `empty` count the selected channels; `colorFull` is the configured
    // background, 0x00BBGGRR.
    frmSetSelected(const QtDqtCatalogue& qtdqt, int inUse, int empty, int language,
                   std::uint32_t colorFull, QWidget* parent = nullptr);

    // The ticked fields; nullopt while the offset is not a number.
    std::optional<BulkEdit> edit() const;

  private:
    void buildLayout();
    void applyLanguage(const QtDqtCatalogue& qtdqt, int inUse, int empty);
    void enableControls();
    // A row of `grid`: the check box, the label naming the list, and the list, whose pick
    // ticks the check box.
    void addListRow(QGridLayout& grid, QCheckBox* tick, QLabel* label, QComboBox* list);

    int language_;
    QLabel* lblSetSelectedCount = nullptr;
    QCheckBox* chkSetDecode = nullptr;
    QLabel* lblSetDecode = nullptr;
    QComboBox* cboSetDecode = nullptr;
    QCheckBox* chkSetEncode = nullptr;
    QLabel* lblSetEncode = nullptr;
    QComboBox* cboSetEncode = nullptr;
    QCheckBox* chkSetLockout = nullptr;
    QLabel* lblSetLockout = nullptr;
    QComboBox* cboSetLockout = nullptr;
    QCheckBox* chkSetTransmit = nullptr;
    QRadioButton* optTxEqualRx = nullptr;
    QRadioButton* optTxOffset = nullptr;
    QLineEdit* txtTxOffset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
