#include "ui/commands/edit_commands.h"

#include "ui/commands/system_clipboard.h"
#include "ui/editor/channel_editor.h"
#include "ui/grid/channel_grid_view.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/window/command_bars.h"
#include "ui/window/status_panels.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace norvel {
namespace {

// Commands on the selected rows take their keys only while the grid has the focus; in the
// editor's boxes the same keys edit text.
constexpr Command kGridCommands[] = {Command::Cut,     Command::Copy,      Command::Paste,
                                     Command::Delete,  Command::SelectAll, Command::MoveUp,
                                     Command::MoveDown};

constexpr Command kGridMenuCommands[] = {Command::Undo,      Command::Redo,       Command::Cut,
                                         Command::Copy,      Command::Paste,      Command::Delete,
                                         Command::SelectAll, Command::MoveUp,     Command::MoveDown,
                                         Command::Insert,    Command::DeleteShift};

StepName countedStep(TextId many, TextId one, std::size_t count) {
    return {many, static_cast<int>(count), one};
}

} // namespace

EditCommands::EditCommands(ProgrammingDocument& document, const WindowSettings& settings,
                           Messenger& messages, CommandBars& bars, ChannelGridView& grid,
                           QMenu& gridMenu, const ChannelEditor& editor)
    : document_(document), settings_(settings), messages_(messages), bars_(bars), grid_(grid),
      editor_(editor) {
    for (Command command : kGridCommands) {
        QAction* action = bars_.action(command);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_.addAction(action);
    }
    addToGridMenu(gridMenu);
    connectCommands();
    enableCommands();
}

void EditCommands::connectCommands() {
    CommandBars& bars = bars_;
    QObject* context = this;
    bars.onCommand(Command::Undo, context, [this] { mnuUndo_Click(); });
    bars.onCommand(Command::Redo, context, [this] { mnuRedo_Click(); });
    bars.onCommand(Command::Cut, context, [this] { mnuCut_Click(); });
    bars.onCommand(Command::Copy, context, [this] { mnuCopy_Click(); });
    bars.onCommand(Command::Paste, context, [this] { mnuPaste_Click(); });
    bars.onCommand(Command::Delete, context, [this] { mnuDelete_Click(); });
    bars.onCommand(Command::SelectAll, context, [this] { mnuSelectAll_Click(); });
    bars.onCommand(Command::MoveUp, context, [this] { mnuMoveUp_Click(); });
    bars.onCommand(Command::MoveDown, context, [this] { mnuMoveDown_Click(); });
    bars.onCommand(Command::Insert, context, [this] { mnuInsert_Click(); });
    bars.onCommand(Command::DeleteShift, context, [this] { mnuDeleteShift_Click(); });

    connect(&grid_, &ChannelGridView::rowsDropped, this, &EditCommands::dropRows);
    connect(&grid_, &ChannelGridView::selectedRowsChanged, this, &EditCommands::enableCommands);
    QUndoStack& history = document_.history();
    connect(&history, &QUndoStack::indexChanged, this, &EditCommands::retextHistory);
    connect(&history, &QUndoStack::indexChanged, this, &EditCommands::enableCommands);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditCommands::enableCommands);
}

// The grid's menu keeps its delete commands first and offers the editing commands below.
void EditCommands::addToGridMenu(QMenu& menu) {
    menu.addSeparator()->setObjectName(QStringLiteral("ListSeparator07"));
    for (Command command : kGridMenuCommands) {
        menu.addAction(bars_.action(command));
        if (command == Command::Redo || command == Command::Delete || command == Command::SelectAll)
            menu.addSeparator();
    }
}

void EditCommands::retextHistory() {
    const QUndoStack& history = document_.history();
    const auto withStep = [](const QString& command, const QString& step) {
        return step.isEmpty() ? command : command + QLatin1Char(' ') + step;
    };
    bars_.action(Command::Undo)
        ->setText(withStep(messages_.text(TextId::gstrMnuUndo), history.undoText()));
    bars_.action(Command::Redo)
        ->setText(withStep(messages_.text(TextId::gstrMnuRedo), history.redoText()));
}

void EditCommands::enableCommands() {
    CommandBars& bars = bars_;
    const QUndoStack& history = document_.history();
    bars.action(Command::Undo)->setEnabled(history.canUndo());
    bars.action(Command::Redo)->setEnabled(history.canRedo());
    const bool selected = !grid_.selectedRows().empty();
    for (Command command : {Command::Cut, Command::Copy, Command::Delete, Command::MoveUp,
                            Command::MoveDown, Command::DeleteShift})
        bars.action(command)->setEnabled(selected);
    bars.action(Command::Paste)->setEnabled(clipboardHoldsChannels());
}

ChannelRows EditCommands::targetRows() const {
    const ChannelRows& selected = grid_.selectedRows();
    if (!selected.empty())
        return selected;
    const int current = editor_.currentChannel();
    return current < 0 ? ChannelRows{} : ChannelRows{current};
}

void EditCommands::changeChannels(const StepName& name, const ChannelTable& channels,
                                  const ChannelRows& selection) {
    Programming after = document_.programming();
    after.channels = channels;
    document_.change(name, after);
    grid_.setSelectedRows(selection);
}

void EditCommands::clearRows(const ChannelRows& rows, TextId many, TextId one) {
    changeChannels(countedStep(many, one, rows.size()),
                   clearChannels(document_.programming().channels, rows), rows);
}

void EditCommands::mnuUndo_Click() {
    document_.history().undo();
}

void EditCommands::mnuRedo_Click() {
    document_.history().redo();
}

void EditCommands::mnuCopy_Click() {
    const ChannelRows rows = targetRows();
    if (!rows.empty())
        copyChannels(document_.programming(), settings_, messages_.textLanguage(), rows);
}

void EditCommands::mnuCut_Click() {
    const ChannelRows rows = targetRows();
    if (rows.empty())
        return;
    copyChannels(document_.programming(), settings_, messages_.textLanguage(), rows);
    clearRows(rows, TextId::gstrStepCut, TextId::gstrStepCutOne);
}

void EditCommands::mnuPaste_Click() {
    const ChannelRows rows = targetRows();
    const int first = rows.empty() ? 0 : rows.front();
    const std::optional<std::vector<ChannelRow>> pasted =
        channelsToPaste(document_.programming(), settings_, messages_, first);
    if (!pasted)
        return;
    ChannelRows placed;
    for (std::size_t index = 0; index < pasted->size(); ++index)
        placed.push_back(first + static_cast<int>(index));
    changeChannels(countedStep(TextId::gstrStepPaste, TextId::gstrStepPasteOne, pasted->size()),
                   placeChannels(document_.programming().channels, first, *pasted), placed);
    // The step's name ("Paste 3 channels") is the outcome, shown and told to screen readers.
    bars_.status().setOutcome(document_.history().undoText());
}

void EditCommands::mnuDelete_Click() {
    const ChannelRows rows = targetRows();
    if (rows.empty())
        return;
    clearRows(rows, TextId::gstrStepDelete, TextId::gstrStepDeleteOne);
}

void EditCommands::mnuSelectAll_Click() {
    grid_.selectAll();
}

void EditCommands::moveBy(int step) {
    const ChannelRows rows = targetRows();
    const MovedChannels moved = moveChannels(document_.programming().channels, rows, step);
    const TextId many = step < 0 ? TextId::gstrStepMoveUp : TextId::gstrStepMoveDown;
    const TextId one = step < 0 ? TextId::gstrStepMoveUpOne : TextId::gstrStepMoveDownOne;
    changeChannels(countedStep(many, one, rows.size()), moved.channels, moved.rows);
}

void EditCommands::dropRows(int target) {
    const ChannelRows rows = grid_.selectedRows();
    const MovedChannels moved = moveChannelsTo(document_.programming().channels, rows, target);
    changeChannels(countedStep(TextId::gstrStepMove, TextId::gstrStepMoveOne, rows.size()),
                   moved.channels, moved.rows);
}

// Channel 16 drops out of the table: when it holds a channel, the user agrees first.
void EditCommands::mnuInsert_Click() {
    const ChannelRows rows = targetRows();
    if (rows.empty())
        return;
    const ChannelTable& channels = document_.programming().channels;
    if (isChannelInUse(channels[kChannelCount - 1]) &&
        !messages_.ask(TextId::gstrMsgInsertLast, PromptIcon::Question))
        return;
    const int at = rows.front();
    changeChannels({TextId::gstrStepInsert, at + 1}, insertEmptyChannel(channels, at), {at});
}

void EditCommands::mnuDeleteShift_Click() {
    const ChannelRows rows = targetRows();
    if (rows.empty())
        return;
    changeChannels(
        countedStep(TextId::gstrStepDeleteShift, TextId::gstrStepDeleteShiftOne, rows.size()),
        deleteChannelsClosingGap(document_.programming().channels, rows), {rows.front()});
}

} // namespace norvel
