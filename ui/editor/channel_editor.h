#pragma once

#include "core/channel_table.h"

#include <QObject>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QScrollBar;

namespace norvel {

class Messenger;
class ProgrammingDocument;
enum class ChangeCause;
struct RadioModel;
struct WindowSettings;
enum class TextId : int;

// The controls of the "Channel Edit" frame and of the grid's delete menu, as the window
// builds them.
struct ChannelEditControls {
    QComboBox* cboChSel = nullptr;
    QScrollBar* vsbSelCH = nullptr;
    QLineEdit* txtReceFre = nullptr;
    QLineEdit* txtTransFre = nullptr;
    QComboBox* cboReceQTSel = nullptr;
    QComboBox* cboTransQTSel = nullptr;
    QLabel* lblForbidTrans = nullptr;
    QCheckBox* chkForbidTrans = nullptr;
    QCheckBox* chkShift = nullptr;
    QCheckBox* chkFreReceEquTrans = nullptr;
    QCheckBox* chkDeteChanData = nullptr;
    QPushButton* cmdConfirm = nullptr;
    QMenu* mnuDelAllData = nullptr;
    QAction* mnuChannelData = nullptr;
    QAction* mnuAllData = nullptr;
};

// The channel editor: one channel of the document at a time in the "Channel Edit" frame.
// Its boxes are a working copy that reaches the document only through OK or a deletion.
// The handlers carry the names of the events they stand for; code that changes a control
// calls the matching handler itself, once.
class ChannelEditor : public QObject {
    Q_OBJECT

  public:
    ChannelEditor(const ChannelEditControls& controls, ProgrammingDocument& document,
                  const WindowSettings& settings, Messenger& messages);

    // The channel being edited, 0 to 15: the position of the channel list.
    int currentChannel() const;

    // Start-up.
    void fillLists();
    void setNoChannelState();
    // The check box takes "FreEqual" from the settings; checking it runs its handler.
    void showFreEqual();
    void finishStartUp() { gblnFocusReceFre = true; }
    void retextLists();

    // What the rest of the window asks of the editor.
    void selectChannel(int position);
    void ChannelEdit();
    void JudgeFreRange();
    void clearFrequencyBoxes();
    void reformatBoxes();
    void focusReceiveBox();
    void focusConfirmButton();
    // The frequency boxes' colours for the stored channel, without any message.
    void colourBoxesQuietly();

    // The grid's part.
    void txtChannel_Click(int channel);
    void txtChannel_RightPressed(int channel, const QPoint& globalPos);
    void ChInfoColor();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectHandlers();
    const RadioModel* currentModel() const;
    QString text(TextId id) const;

    // Channel selection.
    void cboChSel_Click();
    void vsbSelCH_Change();
    void lblForbidTrans_Click();
    void ChAccord(int mintChNum);
    void setScrollValue(int value);
    void programmingChanged(ChangeCause cause);
    void showStoredChannelIfChanged();
    void showLoadedProgramming();

    // Frequency entry.
    void txtReceFre_Change();
    void txtTransFre_Change();
    void frequencyBox_LostFocus(bool receive);
    void chkFreReceEquTrans_Click();
    void DetValLegal(bool mblnTransOrRece);
    void setBoxText(QLineEdit* box, const QString& text);
    void reformatBox(QLineEdit* box);
    bool snapBox(QLineEdit* box);
    bool replaceByLowEdge(QLineEdit* box);
    QString rangeMessage(bool receive) const;

    // QT/DQT lists.
    void TransReceCtcssList(bool mblnReceCtcss, bool mblnCtcssAddItem);
    void qtdqtList_GotFocus(bool receive);

    // Commit.
    void cmdConfirm_Click();
    void checkBeforeCommit();
    ChannelRow committedRow() const;
    void storeRow(int channel, const ChannelRow& row);

    // Deleting.
    void chkDeteChanData_Click(bool checked);
    void mnuAllData_Click();
    void mnuChannelData_Click();
    void DeleteAllChData();

    const ChannelEditControls c_;
    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;

    std::optional<ChannelRow> shownRow_; // the stored row the boxes were last filled from
    bool gblnFocusReceFre = false;
    bool gblnCheckRece = true;
    bool gblnFreLegal = true;
    bool gblnReceOver = false;
    bool gblnTransOver = false;
};

} // namespace norvel
