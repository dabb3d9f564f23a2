#pragma once

class QComboBox;

namespace norvel {

// Makes a drop-down list's value heard: when the list gets the focus and when the user picks
// another one with the keys.
//
// Orca 43 finds no value in a Qt 6.4 list (it asks for a selected item that Qt does not
// expose), and Qt reports a new value as a name change, which Orca passes over for a list.
// So the value is also the list's description, which Orca reads after the label, and a new
// value is said as a notice. The full stop keeps a value apart from the label: Orca leaves out
// a description found inside the label ("On" inside "Moni Key:"). On Windows, UI Automation
// hands screen readers the value itself, so the description is left alone there.
void speakListValue(QComboBox* list);

} // namespace norvel
