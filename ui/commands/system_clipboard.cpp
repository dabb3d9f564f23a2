#include "ui/commands/system_clipboard.h"

#include "core/channel_clipboard.h"
#include "ui/window/frm_main.h"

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
std::optional<PasteContext> pasteContext(const frmMain& window, int first) {
    const WindowSettings& settings = window.settings();
    const RadioModel* model = settings.model(window.document().programming().model);
    if (!model)
        return std::nullopt;
    return PasteContext{settings.catalogue.qtdqt, *model, first, settings.language,
                        settings.warningColourMode() || !settings.valLegal};
}

} // namespace

void copyChannels(const frmMain& window, const ChannelRows& rows) {
    std::vector<ChannelRow> copied;
    for (int channel : rows)
        copied.push_back(window.document().programming().channels[channel]);
    auto* data = new QMimeData;
    data->setData(kMimeType, bytesOf(channelsAsMime(copied)));
    data->setText(QString::fromStdString(
        channelsAsText(copied, window.settings().catalogue.qtdqt, window.settings().language)));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<ChannelRow>> channelsToPaste(frmMain& window, int first) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::optional<PasteContext> context = pasteContext(window, first);
    if (!data || !context)
        return std::nullopt;
    const PasteResult result = data->hasFormat(kMimeType)
                                   ? pasteFromMime(data->data(kMimeType).toStdString(), *context)
                                   : pasteFromText(data->text().toStdString(), *context);
    if (!result.ok()) {
        window.messages().inform(QString::fromStdString(pasteFailureMessage(
                                     result.failures, window.settings().language)),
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
