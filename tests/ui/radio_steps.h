#pragma once

#include "fake_line.h"
#include "tools/radio_sim/virtual_radio.h"
#include "ui_fixture.h"

#include <QDialog>
#include <functional>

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

// A dialog step that presses Read or Write in the communication dialog and records `seen`.
std::function<void(QDialog&)> pressReadWrite(SessionSeen& seen);

// Opens the communication dialog with `command` and presses its button.
SessionSeen runSession(UiWindow& ui, const char* command);

// The same, telling whether the dialog closed itself, as it does on success.
bool pressReadWrite(UiWindow& ui, const char* command);

// Channel 1 with a repeater shift, channel 6 with an encode tone.
void fillChannels(UiWindow& ui);

// Empties the channel table with File > New, so that a read has something to fill.
void startNewProgramming(UiWindow& ui);

// Fills the channels, writes them to the radio on the configured port, empties the table and
// reads the radio back: true when both sessions succeed and the channels come back.
bool channelsComeBack(UiWindow& ui);

} // namespace norvel::test
