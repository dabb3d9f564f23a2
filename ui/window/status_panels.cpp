#include "ui/window/status_panels.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"
#include "ui/document/programming_document.h"
#include "ui/kit/messenger.h"
#include "ui/kit/spoken_notice.h"

#include <QLabel>
#include <QStatusBar>

namespace norvel {
namespace {

// A long path must not widen the window: the panel clips it instead.
QLabel* addPanel(QStatusBar* bar, const char* key, int designWidth) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(QString::fromLatin1(key));
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    panel->setMinimumWidth(1);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(panel, designWidth);
    return panel;
}

} // namespace

StatusPanels::StatusPanels(QStatusBar* bar)
    : statusNotice(addPanel(bar, "statusNotice", 4057)),
      statusCom(addPanel(bar, "statusCom", 1235)),
      statusAddress(addPanel(bar, "statusAddress", 13212)) {
    bar->setObjectName(QStringLiteral("sbrStatus"));
    bar->setSizeGripEnabled(true);
}

void StatusPanels::setNotice(const QString& text) {
    statusNotice->setText(text);
    // A session blocks the event loop; the user still sees every new state.
    statusNotice->repaint();
    emit noticeChanged(text);
}

void StatusPanels::setOutcome(const QString& text) {
    setNotice(text);
    SpokenNotice::sayOutcome(text);
}

void StatusPanels::setCom(const QString& text) {
    statusCom->setText(text);
}

void StatusPanels::setAddress(const QString& text) {
    statusAddress->setText(text);
}

void StatusPanels::showFilePath(const ProgrammingDocument& document, const Messenger& messages) {
    const QString& path = document.filePath();
    setAddress(path.isEmpty() ? QString() : messages.text(TextId::gstrFileName) + path);
}

QString StatusPanels::notice() const {
    return statusNotice->text();
}

void StatusPanels::retextToolTips(int language) {
    statusNotice->setToolTip(qtText(TextId::gstrTipStatus, language));
    statusCom->setToolTip(qtText(TextId::gstrTipPort, language));
    statusAddress->setToolTip(qtText(TextId::gstrTipPath, language));
}

} // namespace norvel
