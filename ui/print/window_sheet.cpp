#include "ui/print/window_sheet.h"

#include "core/programming_texts.h"
#include "ui/document/programming_document.h"
#include "ui/kit/window_settings.h"

#include <QDate>
#include <QDir>

namespace norvel {
namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ChannelSheet windowChannelSheet(const ProgrammingDocument& document, const WindowSettings& settings,
                                int language, const QString& title) {
    const Programming& programming = document.programming();
    const Catalogue& catalogue = settings.catalogue;
    ChannelSheet sheet;
    sheet.title = title;
    sheet.model = qt(modelNameText(catalogue, programming.model));
    sheet.band = qt(modelBandText(catalogue, programming.model));
    // The settings the window shows, and the bandwidth it keeps for all channels.
    for (const FunctionSetting setting : kFunctionSettings)
        sheet.functions.append(
            {qt(functionSettingName(setting, language)),
             qt(functionSettingText(setting, settingPosition(programming.settings, setting),
                                    language))});
    for (const Field field : kGridFields)
        sheet.headings.append(qt(channelFieldName(field, language)));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        QStringList row{QString::number(channel + 1)};
        for (const Field field : kGridFields)
            row.append(qt(
                channelFieldText(programming.channels[channel], field, catalogue.qtdqt, language)));
        sheet.channels.append(row);
    }
    sheet.fileName = QDir::toNativeSeparators(document.filePath());
    sheet.date = QDate::currentDate().toString(Qt::ISODate);
    sheet.language = language;
    return sheet;
}

} // namespace norvel
