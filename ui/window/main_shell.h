#pragma once

#include "link/port_lister.h"
#include "link/serial_line.h"
#include "ui/commands/channel_plan_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/exchange_commands.h"
#include "ui/commands/print_commands.h"
#include "ui/commands/programming_comparison.h"
#include "ui/commands/support_report_command.h"
#include "ui/commands/window_file_commands.h"
#include "ui/commands/window_radio_commands.h"
#include "ui/commands/write_several_command.h"
#include "ui/document/programming_loader.h"
#include "ui/document/unsaved_work.h"
#include "ui/seams/desktop_opener.h"
#include "ui/seams/file_chooser.h"
#include "ui/window/settings_save_report.h"
#include "ui/window/shut_down.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace norvel {

class frmMain;

// What the shell reaches the world through; tests put scripted ones in.
struct ShellSeams {
    std::unique_ptr<FileChooser> chooser;
    std::unique_ptr<SerialLine> line;
    std::unique_ptr<DesktopOpener> opener;
    std::function<void()> endProgram; // ends the program at once
    std::unique_ptr<PortLister> ports = std::make_unique<SystemPortLister>();
};

// Everything around the channel editor: the settings file behind the window, the
// commands of the menus and the toolbar, start-up and shut-down.
class MainShell {
  public:
    // Runs from `programFolder`, or from the per-user folder when "Data" and "Setting"
    // cannot be made there.
    MainShell(frmMain& window, const QString& programFolder, ShellSeams seams);

    void startUp(std::optional<int> language = {});

    const QString& programFolder() const { return programFolder_; }
    QString configFilePath() const;
    SettingsSaveReport& settingsReport() { return settingsReport_; }
    WindowFileCommands& fileCommands() { return files_; }
    WindowRadioCommands& radioCommands() { return radio_; }
    ChannelPlanCommands& channelPlans() { return plans_; }

  private:
    void connectCommands();
    void mnuAboutSoft_Click();
    void mnuCheckModel_Click();

    frmMain& window_;
    QString programFolder_;
    ShellSeams seams_;
    SettingsSaveReport settingsReport_;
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
};

} // namespace norvel
