#pragma once

#include "core/channel_moves.h"
#include "core/channel_set.h"
#include "core/interface_texts.h"

#include <QObject>
#include <QString>

class QWidget;

namespace norvel {

class ChannelEditor;
class ChannelGridView;
class CommandBars;
class DialogRunner;
class Messenger;
class ProgrammingDocument;
class SettingsStore;
class StatusPanels;
struct PasteContext;
struct WindowSettings;

// Channel plans in the window: Edit > Insert Channel Set, Set for Selected Channels and Sort
// Channels by Receive Frequency, each one step of the history; Program > Check Programming
// and the check before a write; the options Settings > "PMR446 Channels 9 to 16" and
// "Check the Programming Before Writing".
class ChannelPlanCommands : public QObject {
    Q_OBJECT

  public:
    ChannelPlanCommands(ProgrammingDocument& document, WindowSettings& settings,
                        Messenger& messages, DialogRunner& dialogs, QWidget* dialogParent,
                        ChannelGridView& grid, const ChannelEditor& editor, StatusPanels& status,
                        SettingsStore& store, QString programFolder);

    // Connects the items of the menus and makes the options checkable.
    void connectCommands(CommandBars& bars);
    // Start-up: the options as the configuration file keeps them.
    void loadOptions(CommandBars& bars);

    void mnuInsertSet_Click();
    void mnuSetSelected_Click();
    void mnuSortChannels_Click();
    void mnuCheckProgramming_Click();
    void mnuPmr446Channels16_Click(bool checked);
    void mnuCheckBeforeWrite_Click(bool checked);

    // What a Write asks before it starts: true to go ahead. With "Check the Programming
    // Before Writing" on and anything more than notes found, the findings are shown with
    // Write Anyway and Cancel.
    bool checkBeforeWrite();

  private:
    ChannelSetLibrary loadSets() const;
    // The selected rows, or the channel being edited when none is selected.
    ChannelRows targetRows() const;
    PasteContext typedInputContext(int firstChannel) const;
    void changeChannels(TextId many, TextId one, std::size_t count, const ChannelTable& channels,
                        const ChannelRows& selection);

    ProgrammingDocument& document_;
    WindowSettings& settings_;
    Messenger& messages_;
    DialogRunner& dialogs_;
    QWidget* dialogParent_;
    ChannelGridView& grid_;
    const ChannelEditor& editor_;
    StatusPanels& status_;
    SettingsStore& store_;
    QString programFolder_;
};

} // namespace norvel
