#include "ui/commands/support_report_command.h"

#include "core/radio_image.h"
#include "link/port_lister.h"
#include "report/port_list_text.h"
#include "report/support_report.h"
#include "ui/commands/window_radio_commands.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"
#include "ui/seams/file_chooser.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <utility>

namespace norvel {

SupportReportCommand::SupportReportCommand(ProgrammingDocument& document,
                                           const WindowSettings& settings, Messenger& messages,
                                           FileChooser& chooser, const WindowRadioCommands& radio,
                                           QString programFolder)
    : document_(document), settings_(settings), messages_(messages), chooser_(chooser),
      radio_(radio), programFolder_(std::move(programFolder)) {}

void SupportReportCommand::mnuSupportReport_Click() {
    const QString path = chooser_.chooseFileToSave(
        {messages_.text(TextId::gstrSupportReportFilter), startPath(), QStringLiteral("zip")});
    if (path.isEmpty())
        return;
    const SupportReportContent content{programFolder_, QStringLiteral(NORVEL_VERSION),
                                       portListText(radio_.portMap(), SystemPortLister()),
                                       currentProgramming()};
    const QString shown = QDir::toNativeSeparators(path);
    QString error;
    if (writeSupportReport(path, content, error))
        messages_.inform(messages_.text(TextId::gstrMsgSupportReportSaved).arg(shown),
                         PromptIcon::Information);
    else
        messages_.inform(messages_.text(TextId::gstrMsgSupportReportFailed).arg(shown, error),
                         PromptIcon::Critical);
}

// A dated name in the documents folder, where a user finds it to attach to a mail.
QString SupportReportCommand::startPath() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = QStringLiteral("Norvel-support-%1.zip")
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    return QDir(folder).filePath(name);
}

// The window's programming as Save would write it; none when it gives no image.
QByteArray SupportReportCommand::currentProgramming() const {
    const EncodeResult encoded = SetConvert(document_.programming(), settings_.catalogue);
    if (!encoded.image)
        return {};
    return QByteArray(reinterpret_cast<const char*>(encoded.image->data()), kImageSize);
}

} // namespace norvel
