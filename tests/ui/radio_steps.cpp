#include "radio_steps.h"

#include <QPushButton>
#include <QTest>

namespace norvel::test {

bool pressReadWrite(UiWindow& ui, const char* command) {
    bool closed = false;
    ui.dialogs().steps = {[&closed](QDialog& dialog) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdRW")), Qt::LeftButton);
        closed = !dialog.isVisible();
    }};
    ui.trigger(command);
    return closed;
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
    const ChannelTable written = ui.window().channelTable();
    if (!pressReadWrite(ui, "Write"))
        return false;
    startNewProgramming(ui);
    return pressReadWrite(ui, "Read") && ui.window().channelTable() == written;
}

} // namespace norvel::test
