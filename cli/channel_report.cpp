#include "cli/channel_report.h"

#include "report/text_columns.h"
#include "core/interface_texts.h"

#include <QStringList>

namespace norvel::cli {

namespace {

QString text(TextId id, int language) {
    const std::string_view view = interfaceText(id, language);
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QString label(TextId id, int language) {
    return text(id, language).trimmed();
}

// The item at `position` of a list; nothing selected shows as empty.
QString item(const QStringList& items, int position) {
    return position >= 0 && position < items.size() ? items[position] : QString();
}

QStringList numberTexts(int count, int step) {
    QStringList texts;
    for (int n = 0; n < count; ++n) {
        texts += QString::number(n * step);
    }
    return texts;
}

QStringList settingLines(const DecodeResult& decoded, const Catalogue& catalogue, int language) {
    const FunctionSettings& s = decoded.programming.settings;
    const int model = decoded.programming.model;
    const bool listed = model >= 0 && model < static_cast<int>(catalogue.models.size());
    const QString on = text(TextId::gstrOn, language);
    const QString off = text(TextId::gstrOff, language);
    QStringList timeOuts = numberTexts(kTimeOutItems, 30);
    timeOuts[0] = off;
    const QStringList moniItems = {off, text(TextId::gstrMoniMomentary, language),
                                   text(TextId::gstrMoniLock, language),
                                   text(TextId::gstrSqlOffMomentary, language)};
    const QStringList wideNarrow = {text(TextId::gstrWide, language),
                                    text(TextId::gstrNarrow, language)};
    const QList<QStringList> rows = {
        {label(TextId::gstrLblType, language),
         listed ? QString::fromStdString(catalogue.models[model].name) : QString()},
        {label(TextId::gstrLblFre, language),
         listed ? QString::fromStdString(catalogue.models[model].band) : QString()},
        {label(TextId::gstrLblMoni, language), item(moniItems, s.moniKey)},
        {label(TextId::gstrLblTransTimer, language), item(timeOuts, s.timeOut)},
        {label(TextId::gstrLblSql, language), item(numberTexts(kSqlItems, 1), s.sql)},
        {label(TextId::gstrLblSavePow, language), item({on, off}, s.batSave)},
        {label(TextId::gstrLblVoiceHint, language), item({on, off}, s.toneHint)},
        {label(TextId::gstrLblWideNarrow, language), item(wideNarrow, s.wideNarrow)},
    };
    return alignedRows(rows);
}

QStringList gridLines(const DecodeResult& decoded, int language) {
    QList<QStringList> rows = {
        {QString(), text(TextId::gstrLblReceFreDis, language),
         text(TextId::gstrLblTransFreDis, language), text(TextId::gstrLblQTDQTDecodeDis, language),
         text(TextId::gstrLblQTDQTEncodeDis, language), text(TextId::gstrLblForbidDis, language)}};
    for (int channel = 0; channel < kChannelCount; ++channel) {
        QStringList row = {QString::number(channel + 1).rightJustified(2)};
        for (int field = ReceFre; field <= ForbidTrans; ++field) {
            row += QString::fromStdString(decoded.grid.texts[channel][field]);
        }
        rows += row;
    }
    return alignedRows(rows);
}

} // namespace

GridTexts gridTexts(int language) {
    return {text(TextId::gstrNone, language).toStdString(),
            text(TextId::gstrYes, language).toStdString(),
            text(TextId::gstrNo, language).toStdString()};
}

QString channelReport(const DecodeResult& decoded, const Catalogue& catalogue, int language) {
    return (settingLines(decoded, catalogue, language) + QStringList{QString()} +
            gridLines(decoded, language))
               .join(u'\n') +
           u'\n';
}

} // namespace norvel::cli
