#pragma once

#include "core/channel_moves.h"
#include "core/radio_image.h"
#include "ui/document/programming_document.h"

#include <QObject>

namespace norvel {

class frmMain;

// The Edit menu and the grid's menu: undo and redo, the clipboard, and moving, inserting
// and deleting the channels selected in the grid. Each command is one step of the history.
class EditCommands : public QObject {
    Q_OBJECT

  public:
    explicit EditCommands(frmMain& window);

    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuMoveUp_Click() { moveBy(-1); }
    void mnuMoveDown_Click() { moveBy(+1); }
    void mnuInsert_Click();
    void mnuDeleteShift_Click();
    // Dragged rows dropped before row `target`.
    void dropRows(int target);

  private:
    void connectCommands();
    void addToGridMenu();
    void retextHistory();
    void enableCommands();
    void moveBy(int step);
    // The selected rows, or the channel being edited when none is selected.
    ChannelRows targetRows() const;
    void changeChannels(const StepName& name, const ChannelTable& channels,
                        const ChannelRows& selection);
    // Empties `rows` as one step named by `many` or `one`.
    void clearRows(const ChannelRows& rows, TextId many, TextId one);

    frmMain& window_;
};

} // namespace norvel
