#pragma once

#include "core/channel_moves.h"
#include "core/radio_image.h"
#include "ui/document/programming_document.h"

#include <QObject>

class QMenu;

namespace norvel {

class ChannelEditor;
class ChannelGridView;
class CommandBars;
class Messenger;
struct WindowSettings;

// The Edit menu and the grid's menu: undo and redo, the clipboard, and moving, inserting
// and deleting the channels selected in the grid. Each command is one step of the history.
class EditCommands : public QObject {
    Q_OBJECT

  public:
    // The grid's commands also go on the grid's own menu, `gridMenu`.
    EditCommands(ProgrammingDocument& document, const WindowSettings& settings, Messenger& messages,
                 CommandBars& bars, ChannelGridView& grid, QMenu& gridMenu,
                 const ChannelEditor& editor);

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
    // Names the step Undo and Redo would take, in the language of the interface.
    void retextHistory();

  private:
    void connectCommands();
    void addToGridMenu(QMenu& gridMenu);
    void enableCommands();
    void moveBy(int step);
    // The selected rows, or the channel being edited when none is selected.
    ChannelRows targetRows() const;
    void changeChannels(const StepName& name, const ChannelTable& channels,
                        const ChannelRows& selection);
    // Empties `rows` as one step named by `many` or `one`.
    void clearRows(const ChannelRows& rows, TextId many, TextId one);

    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    CommandBars& bars_;
    ChannelGridView& grid_;
    const ChannelEditor& editor_;
};

} // namespace norvel
