#include "ui/commands/system_clipboard.h"

#include "core/channel_clipboard.h"
#include "ui/kit/messenger.h"
#include "ui/kit/window_settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace norvel {
namespace {

const QString kMimeType = QString::fromLatin1(kChannelsMimeType);

QByteArray bytesOf(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// What a paste must pass: the checks of typed input, under the settings in force.
std::optional<PasteContext> pasteContext(const Programming& programming,
                                         const WindowSettings& settings, int language, int first) {
    const RadioModel* model = settings.model(programming.model);
    if (!model)
        return std::nullopt;
    return PasteContext{settings.catalogue.qtdqt,
                        *model,
                        first,
                        language,
                        settings.warningColourMode() || !settings.valLegal,
                        settings.pmr446Plan};
}

} // namespace

void copyChannels(const Programming& programming, const WindowSettings& settings, int language,
                  const ChannelRows& rows) {
    std::vector<ChannelRow> copied;
    for (int channel : rows)
        copied.push_back(programming.channels[channel]);
    auto* data = new QMimeData;
    data->setData(kMimeType, bytesOf(channelsAsMime(copied)));
    data->setText(
        QString::fromStdString(channelsAsText(copied, settings.catalogue.qtdqt, language)));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<ChannelRow>> channelsToPaste(const Programming& programming,
                                                       const WindowSettings& settings,
                                                       Messenger& messages, int first) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const int language = messages.textLanguage();
    const std::optional<PasteContext> context =
        pasteContext(programming, settings, language, first);
    if (!data || !context)
        return std::nullopt;
    const PasteResult result = data->hasFormat(kMimeType)
                                   ? pasteFromMime(data->data(kMimeType).toStdString(), *context)
                                   : pasteFromText(data->text().toStdString(), *context);
    if (!result.ok()) {
        messages.inform(QString::fromStdString(pasteFailureMessage(result.failures, language)),
                        PromptIcon::Exclamation);
        return std::nullopt;
    }
    return result.rows;
}

bool clipboardHoldsChannels() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasFormat(kMimeType) || data->hasText());
}

} // namespace norvel
