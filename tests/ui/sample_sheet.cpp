#include "sample_sheet.h"

#include "config/qt_text.h"

namespace norvel::test {
namespace {

QStringList channelRow(int channel, int language) {
    const QString number = QString::number(channel + 1);
    if (channel >= 11)
        return {number, {}, {}, {}, {}, {}};
    const double receive = 450.0125 + 0.8875 * channel;
    const QString yes = qtText(TextId::gstrYes, language);
    const QString no = qtText(TextId::gstrNo, language);
    const QString none = qtText(TextId::gstrNone, language);
    if (channel == 4)
        return {number, QString::number(receive, 'f', 5), {}, QStringLiteral("D023N"), {}, {}};
    const QStringList tones = {QStringLiteral("67.0"), QStringLiteral("88.5"),
                               QStringLiteral("D125I"), none};
    return {number,
            QString::number(receive, 'f', 5),
            QString::number(receive + (channel % 3 == 0 ? 5 : 0), 'f', 5),
            tones[channel % 4],
            tones[(channel + 1) % 4],
            channel % 2 ? yes : no};
}

} // namespace

ChannelSheet sampleSheet(int language) {
    const auto text = [language](TextId id) { return qtText(id, language); };
    ChannelSheet sheet;
    sheet.language = language;
    sheet.title = language == kEnglish ? QStringLiteral("Norvel Radio Programming Software")
                                       : QStringLiteral("Norvel系列对讲机编程软件");
    sheet.model = QStringLiteral("NV-16U2");
    sheet.band = QStringLiteral("450-470MHz");
    sheet.functions = {{text(TextId::gstrLblMoni), text(TextId::gstrMoniMomentary)},
                       {text(TextId::gstrLblTransTimer), QStringLiteral("60")},
                       {text(TextId::gstrLblSql), QStringLiteral("5")},
                       {text(TextId::gstrLblSavePow), text(TextId::gstrOn)},
                       {text(TextId::gstrLblVoiceHint), text(TextId::gstrOff)},
                       {text(TextId::gstrLblWideNarrow), text(TextId::gstrNarrow)}};
    sheet.headings = {text(TextId::gstrLblReceFreDis), text(TextId::gstrLblTransFreDis),
                      text(TextId::gstrLblQTDQTDecodeDis), text(TextId::gstrLblQTDQTEncodeDis),
                      text(TextId::gstrLblForbidDis)};
    for (int channel = 0; channel < 16; ++channel)
        sheet.channels.append(channelRow(channel, language));
    sheet.fileName =
        language == kEnglish ? QStringLiteral("fleet A.dat") : QStringLiteral("车队 甲.dat");
    sheet.date =
        language == kEnglish ? QStringLiteral("1 May 2024") : QStringLiteral("2024年5月1日");
    return sheet;
}

} // namespace norvel::test
