#include "ui/print/window_sheet.h"

#include "core/programming_texts.h"
#include "ui/frm_main.h"

#include <QDate>
#include <QDir>

namespace norvel {
namespace {

struct SheetSetting {
    FunctionSetting setting;
    TextId label;
};

// The settings the window shows, in its order, and the bandwidth it keeps for all channels.
constexpr SheetSetting kShownSettings[] = {
    {FunctionSetting::MoniKey, TextId::gstrLblMoni},
    {FunctionSetting::TimeOut, TextId::gstrLblTransTimer},
    {FunctionSetting::Sql, TextId::gstrLblSql},
    {FunctionSetting::BatSave, TextId::gstrLblSavePow},
    {FunctionSetting::ToneHint, TextId::gstrLblVoiceHint},
    {FunctionSetting::WideNarrow, TextId::gstrNameWideNarrow},
};

constexpr TextId kGridHeadings[] = {TextId::gstrLblReceFreDis, TextId::gstrLblTransFreDis,
                                    TextId::gstrLblQTDQTDecodeDis, TextId::gstrLblQTDQTEncodeDis,
                                    TextId::gstrLblForbidDis};

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ChannelSheet windowChannelSheet(const frmMain& window) {
    const Programming& programming = window.document().programming();
    const Catalogue& catalogue = window.settings().catalogue;
    const int language = window.settings().language;
    ChannelSheet sheet;
    sheet.title = window.windowTitle();
    sheet.model = qt(modelNameText(catalogue, programming.model));
    sheet.band = qt(modelBandText(catalogue, programming.model));
    for (const SheetSetting& shown : kShownSettings)
        sheet.functions.append(
            {window.messages().text(shown.label),
             qt(functionSettingText(
                 shown.setting, settingPosition(programming.settings, shown.setting), language))});
    for (TextId heading : kGridHeadings)
        sheet.headings.append(window.messages().text(heading));
    for (int channel = 0; channel < kChannelCount; ++channel) {
        QStringList row{QString::number(channel + 1)};
        for (int field = 0; field < static_cast<int>(std::size(kGridHeadings)); ++field)
            row.append(qt(channelFieldText(programming.channels[channel], static_cast<Field>(field),
                                           catalogue.qtdqt, language)));
        sheet.channels.append(row);
    }
    sheet.fileName = QDir::toNativeSeparators(window.document().filePath());
    sheet.date = QDate::currentDate().toString(Qt::ISODate);
    sheet.language = language;
    return sheet;
}

} // namespace norvel
