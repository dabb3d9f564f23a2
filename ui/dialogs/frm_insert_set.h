#pragma once

#include "core/channel_set_insert.h"

#include <QDialog>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace norvel {

// Edit > Insert Channel Set: the set, which of its channels (all ticked at first), and where
// they go. The set files that cannot be used are named below. OK accepts the dialog when a
// set and at least one of its channels are chosen.
class frmInsertSet : public QDialog {
    Q_OBJECT

  public:
    // `selectedChannel` (0..15) is where "from the selected channel on" starts; `colorFull`
    // is the configured background, 0x00BBGGRR.
    frmInsertSet(const ChannelSetLibrary& library, int selectedChannel, int language,
                 std::uint32_t colorFull, QWidget* parent = nullptr);

    // Position of the chosen set in the library's sets; -1 when there is none.
    int chosenSet() const;
    // Positions of the ticked channels in the chosen set, in its order.
    std::vector<int> chosenChannels() const;
    SetPlacement placement() const;

  private:
    void buildLayout();
    void applyLanguage(int selectedChannel);
    void fillSets();
    void showSet();
    void tickAll(bool ticked);
    void enableOk();

    const ChannelSetLibrary& library_;
    int language_;
    QLabel* lblChannelSets = nullptr;
    QListWidget* lstChannelSets = nullptr;
    QLabel* lblSetRules = nullptr;
    QLabel* lblSetRulesText = nullptr;
    QLabel* lblSetChannels = nullptr;
    QListWidget* lstSetChannels = nullptr;
    QPushButton* cmdSetCheckAll = nullptr;
    QPushButton* cmdSetCheckNone = nullptr;
    QGroupBox* fraSetWhere = nullptr;
    QRadioButton* optSetFromSelected = nullptr;
    QRadioButton* optSetEmptyOnly = nullptr;
    QLabel* lblSetErrors = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace norvel
