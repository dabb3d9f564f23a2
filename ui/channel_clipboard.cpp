#include "ui/channel_clipboard.h"

#include "ui/frm_main.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>

namespace norvel {
namespace {

const QString kChannelsMimeType = QStringLiteral("application/x-norvel-channels");

} // namespace

void copyChannels(const frmMain& window, const ChannelRows& rows) {
    QByteArray exact;
    QDataStream out(&exact, QIODevice::WriteOnly);
    for (int channel : rows) {
        for (double value : window.document().programming().channels[channel])
            out << value;
    }
    auto* data = new QMimeData;
    data->setData(kChannelsMimeType, exact);
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<std::vector<ChannelRow>> channelsToPaste(frmMain&, int) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kChannelsMimeType))
        return std::nullopt;
    QDataStream in(data->data(kChannelsMimeType));
    std::vector<ChannelRow> rows;
    while (!in.atEnd()) {
        ChannelRow row;
        for (double& value : row)
            in >> value;
        rows.push_back(row);
    }
    return rows;
}

bool clipboardHoldsChannels() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasFormat(kChannelsMimeType) || data->hasText());
}

} // namespace norvel
