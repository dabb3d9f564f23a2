#pragma once

#include "fake_line.h"
#include "tools/radio_sim/virtual_radio.h"
#include "ui_fixture.h"

#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace norvel::test {

// A radio at the far end of an in-process line: sessions run on a virtual clock.
struct FakeRadio {
    explicit FakeRadio(sim::RadioFaults faults = {}) : radio(faults) {}
    sim::VirtualRadio radio;
    testing::FakeLine line{[this](const QByteArray& request) { return radio.receive(request); }};
};

// What the communication dialog showed while its button ran the session.
struct SessionSeen {
    QList<int> barValues;
    bool openAfter = false;
    int barAfter = -1;
    QString button;
};

inline std::function<void(QDialog&)> pressReadWrite(SessionSeen& seen) {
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

inline SessionSeen runSession(UiWindow& ui, const char* command) {
    SessionSeen seen;
    ui.dialogs().steps.append(pressReadWrite(seen));
    ui.trigger(command);
    return seen;
}

} // namespace norvel::test
