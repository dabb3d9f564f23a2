#pragma once

#include "core/catalogue.h"
#include "core/programming_diff.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace norvel {

// The names of the two programmings compared, e.g. "This programming" and "Radio" or a
// file's name.
struct CompareSides {
    QString mine;
    QString other;
};

// Lists every difference between this programming and another, field by field, in the
// language in force. "Copy as text" puts them on the clipboard; taking the other side's
// value closes the dialog as accepted with the selected differences, which the caller
// applies (takeOtherValues) as one step; Close rejects it.
class frmCompare : public QDialog {
    Q_OBJECT

  public:
    frmCompare(const Programming& mine, const Programming& other, const CompareSides& sides,
               const Catalogue& catalogue, int language, std::uint32_t colorFull,
               QWidget* parent = nullptr);

    // The differences selected when the other side's values were taken, in list order.
    const std::vector<ProgrammingDifference>& chosenDifferences() const { return chosen_; }

    // Every difference as tab-separated text under a heading that names the two sides.
    QString differencesText() const;

  private:
    void buildLayout();
    void fillDifferences(const Programming& mine, const Programming& other,
                         const Catalogue& catalogue);
    void showValue(QTreeWidgetItem* item, int column, const std::string& value) const;
    void applyLanguage(const CompareSides& sides);
    void cmdCopyText_Click();
    void cmdTakeOther_Click();

    int language_;
    std::vector<ProgrammingDifference> differences_;
    std::vector<ProgrammingDifference> chosen_;
    QLabel* lblSummary = nullptr;
    QTreeWidget* lstDifferences = nullptr;
    QPushButton* cmdCopyText = nullptr;
    QPushButton* cmdTakeOther = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace norvel
