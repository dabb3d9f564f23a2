#pragma once

#include <QString>

namespace norvel {

// Says a short text through the screen reader while the focus stays where it is: the outcome
// of a session, a paste or an import, a list's new value.
//
// Qt 6.4 has no announcement interface, and on Linux it sends no alert. What Orca 43 speaks
// unasked is an object of the notification role coming into view ("notification
// Communication success"), so the text is shown as such an object, 1 pixel wide, in the
// active window. While no window is active (a dialog has just closed) the text waits for the
// next one: said earlier, it would be cut off by the reader announcing that window.
class SpokenNotice {
  public:
    // At once, for the answer to a key.
    static void say(const QString& text);
    // A moment later, once the reader has taken in what the command changed: Orca drops
    // anything away from the focus while it works through a burst of changes, such as the
    // 160 cells a read fills.
    static void sayOutcome(const QString& text);
};

} // namespace norvel
