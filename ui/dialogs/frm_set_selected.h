#pragma once

#include "core/bulk_edit.h"
#include "core/catalogue.h"

#include <QDialog>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norvel {

// Edit > Set for Selected Channels: the fields to set on the selected channels in use, each
// behind a check box, and how many channels that is, empty channels being skipped. OK is
// enabled while a field is ticked and its value can be used.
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

    int language_;
    QLabel* lblSetSelectedCount = nullptr;
    QCheckBox* chkSetDecode = nullptr;
    QComboBox* cboSetDecode = nullptr;
    QCheckBox* chkSetEncode = nullptr;
    QComboBox* cboSetEncode = nullptr;
    QCheckBox* chkSetLockout = nullptr;
    QComboBox* cboSetLockout = nullptr;
    QCheckBox* chkSetTransmit = nullptr;
    QRadioButton* optTxEqualRx = nullptr;
    QRadioButton* optTxOffset = nullptr;
    QLineEdit* txtTxOffset = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
