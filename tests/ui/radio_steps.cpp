#include "radio_steps.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace norvel::test {

std::function<void(QDialog&)> pressReadWrite(SessionSeen& seen) {
    return [&seen](QDialog& dialog) {
        dialog.show();
        auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("prgCommunicate"));
        QObject::connect(bar, &QProgressBar::valueChanged,
                         [&seen](int value) { seen.barValues << value; });
        auto* button = dialog.findChild<QPushButton*>(QStringLiteral("cmdRW"));
        seen.button = button->text();
        QTest::mouseClick(button, Qt::LeftButton);
        seen.openAfter = dialog.isVisible();
        seen.barAfter = bar->value();
        dialog.hide();
    };
}

SessionSeen runSession(UiWindow& ui, const char* command) {
    SessionSeen seen;
    ui.dialogs().steps.append(pressReadWrite(seen));
    ui.trigger(command);
    return seen;
}

bool pressReadWrite(UiWindow& ui, const char* command) {
    return !runSession(ui, command).openAfter;
}

void fillChannels(UiWindow& ui) {
    ui.commit(QStringLiteral("451.25"), QStringLiteral("456.25"));
    ui.pickChannel(5);
    ui.pick(ui.list("cboTransQTSel"), 50);
    ui.commit(QStringLiteral("469.9875"), QStringLiteral("469.9875"));
}

void startNewProgramming(UiWindow& ui) {
    ui.prompts().answers = {true};
    ui.trigger("mnuFileNew");
}

bool channelsComeBack(UiWindow& ui) {
    fillChannels(ui);
    const ChannelTable written = ui.channels();
    if (!pressReadWrite(ui, "Write"))
        return false;
    startNewProgramming(ui);
    return pressReadWrite(ui, "Read") && ui.channels() == written;
}

} // namespace norvel::test
