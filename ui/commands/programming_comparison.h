#pragma once

#include "core/radio_image.h"

#include <QString>

class QWidget;

namespace norvel {

class DialogRunner;
class Messenger;
class ProgrammingDocument;
class SettingsStore;
struct WindowSettings;

// The document's programming against another one: a data file's or a radio's.
class ProgrammingComparison {
  public:
    ProgrammingComparison(ProgrammingDocument& document, const WindowSettings& settings,
                          Messenger& messages, SettingsStore& store, DialogRunner& dialogs,
                          QWidget* dialogParent)
        : document_(document), settings_(settings), messages_(messages), store_(store),
          dialogs_(dialogs), dialogParent_(dialogParent) {}

    // Shows every difference between the document's programming and `other` (named
    // `otherName`) and, when the user takes the other side's values, applies them as one
    // step.
    void compareWith(const Programming& other, const QString& otherName);

    // `image` decoded as the document would decode it, without touching the document; a
    // partly decoded image is told, and what was decoded is returned all the same.
    Programming decodeAside(const RadioImage& image);

  private:
    ProgrammingDocument& document_;
    const WindowSettings& settings_;
    Messenger& messages_;
    SettingsStore& store_;
    DialogRunner& dialogs_;
    QWidget* dialogParent_;
};

} // namespace norvel
