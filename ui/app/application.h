#pragma once

#include "link/port_lister.h"
#include "link/serial_line.h"
#include "ui/app/settings_file_store.h"
#include "ui/app/shut_down.h"
#include "ui/app/theme_switch.h"
#include "ui/commands/channel_plan_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/exchange_commands.h"
#include "ui/commands/print_commands.h"
#include "ui/commands/programming_comparison.h"
#include "ui/commands/support_report_command.h"
#include "ui/commands/window_file_commands.h"
#include "ui/commands/window_radio_commands.h"
#include "ui/commands/write_several_command.h"
#include "ui/document/programming_document.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/desktop_opener.h"
#include "ui/seams/dialog_runner.h"
#include "ui/seams/file_chooser.h"
#include "ui/seams/prompter.h"
#include "ui/window/frm_main.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace norvel {

// What the application reaches the world through; tests put scripted ones in. A chooser or
// prompter left empty is Qt's own, over the main window.
struct ApplicationSeams {
    std::unique_ptr<FileChooser> chooser;
    std::unique_ptr<SerialLine> line;
    std::unique_ptr<DesktopOpener> opener;
    std::function<void()> endProgram; // ends the program at once
    std::unique_ptr<PortLister> ports = std::make_unique<SystemPortLister>();
    std::unique_ptr<Prompter> prompter;
    std::unique_ptr<DialogRunner> dialogs = std::make_unique<ModalDialogRunner>();
};

// The program around its main window: it builds and owns the programming document, the
// settings and their store, the messages, the radio link and the command groups, and hands
// the window what it shows. Start-up and shut-down run from here.
class Application {
  public:
    // Runs from `programFolder`, or from the per-user folder when "Data" and "Setting"
    // cannot be made there.
    Application(const QString& programFolder, ApplicationSeams seams);

    void startUp(std::optional<int> language = {});

    frmMain& window() { return window_; }
    ProgrammingDocument& document() { return document_; }
    WindowSettings& settings() { return settings_; }
    Messenger& messages() { return messages_; }
    SettingsFileStore& settingsStore() { return store_; }
    const QString& programFolder() const { return programFolder_; }
    WindowFileCommands& fileCommands() { return files_; }
    WindowRadioCommands& radioCommands() { return radio_; }
    ChannelPlanCommands& channelPlans() { return plans_; }

  private:
    void connectCommands();
    void connectHistorySaves();
    void mnuAboutSoft_Click();
    void mnuCheckModel_Click();
    void mnuVerifyWrite_Click();

    QString programFolder_;
    ApplicationSeams seams_;
    WindowSettings settings_;
    Messenger messages_;
    ProgrammingDocument document_;
    SettingsFileStore store_;
    frmMain window_;
    std::unique_ptr<FileChooser> chooser_;
    UnsavedWork unsaved_;
    ProgrammingLoader loader_;
    ProgrammingComparison comparison_;
    WindowFileCommands files_;
    WindowRadioCommands radio_;
    ShutDown shutDown_;
    EditCommands edit_;
    ExchangeCommands exchange_;
    PrintCommands print_;
    SupportReportCommand supportReport_;
    WriteSeveralCommand writeSeveral_;
    ChannelPlanCommands plans_;
    ThemeSwitch theme_;
};

} // namespace norvel
