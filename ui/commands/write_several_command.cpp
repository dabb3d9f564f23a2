#include "ui/commands/write_several_command.h"

#include "ui/commands/window_radio_commands.h"
#include "ui/dialogs/frm_write_several.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/dialog_runner.h"

namespace norvel {

WriteSeveralCommand::WriteSeveralCommand(const ProgrammingDocument& document,
                                         const WindowSettings& settings, Messenger& messages,
                                         DialogRunner& dialogs, QWidget* dialogParent,
                                         FileChooser& chooser, WindowRadioCommands& radio,
                                         QString programFolder)
    : document_(document), settings_(settings), messages_(messages), dialogs_(dialogs),
      dialogParent_(dialogParent), chooser_(chooser), radio_(radio),
      programFolder_(std::move(programFolder)) {}

// A programming that gives no image is refused before the port is touched, as Write does.
void WriteSeveralCommand::mnuWriteSeveral_Click() {
    SeveralRadiosJob job;
    job.programming = document_.programming();
    job.catalogue = settings_.catalogue;
    if (!SetConvert(job.programming, job.catalogue).image) {
        messages_.inform(TextId::gstrMsgEncodeFail, PromptIcon::Critical);
        return;
    }
    job.device = radio_.portMap().device(radio_.sessionPort());
    job.programFolder = programFolder_;
    job.language = settings_.language;
    job.checkModel = settings_.checkModelBeforeWrite;
    frmWriteSeveral dialog(job, radio_.sessionLine(), messages_, chooser_, settings_.colours.full,
                           dialogParent_);
    dialogs_.run(dialog);
}

} // namespace norvel
