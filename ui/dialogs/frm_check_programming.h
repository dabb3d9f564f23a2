#pragma once

#include "core/channel_set.h"
#include "core/programming_check.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace norvel {

// The findings of a check of the programming, one row each with its channels, its rule, its
// set and its sentence, and the set files that could not be used. Shown from the Program
// menu it offers Close; before a write it asks, with Write Anyway (accepts the dialog) and
// Cancel.
class frmCheckProgramming : public QDialog {
    Q_OBJECT

  public:
    enum class Purpose { Review, BeforeWrite };

    // `colorFull` is the configured background, 0x00BBGGRR.
    frmCheckProgramming(const std::vector<CheckFinding>& findings,
                        const std::vector<ChannelSetError>& brokenSets, Purpose purpose,
                        int language, std::uint32_t colorFull, QWidget* parent = nullptr);

  private:
    void buildLayout();
    void applyLanguage(Purpose purpose);
    void showFindings(const std::vector<CheckFinding>& findings);
    void showBrokenSets(const std::vector<ChannelSetError>& brokenSets);

    int language_;
    QLabel* lblFindings = nullptr;
    QTreeWidget* grdFindings = nullptr;
    QLabel* lblCheckSummary = nullptr;
    QLabel* lblSetErrors = nullptr;
    QPushButton* cmdWriteAnyway = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
