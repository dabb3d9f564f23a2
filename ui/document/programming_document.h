#pragma once

#include "core/interface_texts.h"
#include "core/radio_image.h"
#include "ui/kit/messenger.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

namespace norvel {

// The name of a step of the undo history: `one` for a count of 1, `many` otherwise, with
// %1 replaced by the count or channel number. Kept apart from its text, so the history
// is retold when the language changes.
struct StepName {
    TextId many;
    int number = 0;
    TextId one = many;
};

QString stepText(const StepName& name, int language);

enum class ChangeCause {
    Step,     // a new step of the history
    History,  // undo or redo
    NewModel, // a new step that selects another model: the editor starts again at channel 1
};

// The programming the window edits: model, radio-wide functions, the 16 channels, the
// current file and whether it is modified. It is the only place that holds them; the
// controls show it, and every change is a step of its undo history.
class ProgrammingDocument : public QObject {
    Q_OBJECT

  public:
    static constexpr int kUndoSteps = 1000;

    // The step names are told in the language of the messages.
    explicit ProgrammingDocument(const Messenger& messages, QObject* parent = nullptr);

    const Programming& programming() const { return programming_; }
    const QString& filePath() const { return filePath_; }
    // Differs from what was last saved, opened, read or started with.
    bool isModified() const { return !history_.isClean(); }
    QUndoStack& history() { return history_; }

    // One step named `name` that leaves `after`; no step when nothing would change.
    // `cause` is what the views are told the step is.
    void change(const StepName& name, const Programming& after,
                ChangeCause cause = ChangeCause::Step);
    // One step that also makes `filePath` the current file.
    void replace(const StepName& name, const Programming& after, const QString& filePath,
                 ChangeCause cause = ChangeCause::Step);
    // A programming came in whole (a file opened, a radio read): the views show it as one.
    void finishLoading() { emit programmingLoaded(); }
    // The current file without a step: it only names where the programming is kept.
    void setFilePath(const QString& path);
    // Holds `programming` with an empty history, as at start.
    void restart(const Programming& programming);
    void markSaved() { history_.setClean(); }
    // Tells every step name again, in the language now in force.
    void retextHistory();

  signals:
    void programmingChanged(const Programming& before, ChangeCause cause);
    void filePathChanged(ChangeCause cause);
    void modifiedChanged(bool modified);
    void programmingLoaded();

  private:
    friend class DocumentStep;
    void apply(const Programming& programming, const QString& filePath, ChangeCause cause);

    Programming programming_;
    QString filePath_;
    QUndoStack history_;
    const Messenger& messages_;
};

} // namespace norvel
