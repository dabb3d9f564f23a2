#include "ui/commands/write_several_command.h"

#include "link/system_serial_line.h"
#include "ui/commands/window_radio_commands.h"
#include "ui/dialogs/frm_write_several.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"

namespace norvel {

WriteSeveralCommand::WriteSeveralCommand(const WindowSettings& settings, Messenger& messages,
                                         DialogRunner& dialogs, QWidget* dialogParent,
                                         FileChooser& chooser, WindowRadioCommands& radio,
                                         QString programFolder)
    : settings_(settings), messages_(messages), dialogs_(dialogs), dialogParent_(dialogParent),
      chooser_(chooser), radio_(radio), programFolder_(std::move(programFolder)) {}

// A programming that gives no image is refused before the port is touched, as Write does.
void WriteSeveralCommand::mnuWriteSeveral_Click() {
    RadioPlan plan = radio_.sessionPlan();
    if (!SetConvert(plan.programming, plan.catalogue).image) {
        messages_.inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
        return;
    }
    plan.programFolder = programFolder_;
    plan.language = settings_.language;
    plan.checkModel = settings_.checkModelBeforeWrite;
    const PortMap map = radio_.portMap();
    const int windowPort = radio_.sessionPort();
    RadiosOnPorts runs(radio_.sessionWorker(), radio_.sessionLine(), map.device(windowPort),
                       [] { return std::make_unique<SystemSerialLine>(); });
    frmWriteSeveral dialog({plan, map, windowPort, settings_.colours.full}, runs, messages_,
                           chooser_, dialogParent_);
    dialogs_.run(dialog);
}

} // namespace norvel
