#include "ui/document/programming_document.h"

#include "config/qt_text.h"

#include <QUndoCommand>

namespace norvel {

// A step keeps the whole state on either side: a programming is small, and a step that
// restores it whole cannot drift from what was there.
class DocumentStep : public QUndoCommand {
  public:
    struct State {
        Programming programming;
        QString filePath;
    };

    DocumentStep(ProgrammingDocument& document, const StepName& name, ChangeCause cause,
                 State before, State after)
        : document_(document), name_(name), cause_(cause), before_(std::move(before)),
          after_(std::move(after)) {}

    void retext(int language) { setText(stepText(name_, language)); }

    void redo() override { apply(after_); }
    void undo() override { apply(before_); }

  private:
    void apply(const State& state) {
        document_.apply(state.programming, state.filePath,
                        applied_ ? ChangeCause::History : cause_);
        applied_ = true;
    }

    ProgrammingDocument& document_;
    StepName name_;
    ChangeCause cause_; // what the step itself is; undo and redo are history
    State before_;
    State after_;
    bool applied_ = false; // the first redo is the step itself
};

QString stepText(const StepName& name, int language) {
    const TextId id = name.number == 1 ? name.one : name.many;
    const QString text = qtText(id, language);
    return text.contains(QLatin1String("%1")) ? text.arg(name.number) : text;
}

ProgrammingDocument::ProgrammingDocument(const Messenger& messages, QObject* parent)
    : QObject(parent), messages_(messages) {
    history_.setUndoLimit(kUndoSteps);
    connect(&history_, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
}

void ProgrammingDocument::change(const StepName& name, const Programming& after,
                                 ChangeCause cause) {
    replace(name, after, filePath_, cause);
}

void ProgrammingDocument::replace(const StepName& name, const Programming& after,
                                  const QString& filePath, ChangeCause cause) {
    if (after == programming_ && filePath == filePath_)
        return;
    auto* step = new DocumentStep(*this, name, cause, {programming_, filePath_}, {after, filePath});
    step->retext(messages_.textLanguage());
    history_.push(step);
}

void ProgrammingDocument::setFilePath(const QString& path) {
    if (path == filePath_)
        return;
    filePath_ = path;
    emit filePathChanged(ChangeCause::Step);
}

void ProgrammingDocument::restart(const Programming& programming) {
    history_.clear();
    apply(programming, filePath_, ChangeCause::Step);
}

void ProgrammingDocument::retextHistory() {
    for (int index = 0; index < history_.count(); ++index) {
        // Only this document pushes steps.
        auto* step = static_cast<DocumentStep*>(const_cast<QUndoCommand*>(history_.command(index)));
        step->retext(messages_.textLanguage());
    }
}

void ProgrammingDocument::apply(const Programming& programming, const QString& filePath,
                                ChangeCause cause) {
    const Programming before = programming_;
    programming_ = programming;
    const bool fileChanged = filePath != filePath_;
    filePath_ = filePath;
    emit programmingChanged(before, cause);
    if (fileChanged)
        emit filePathChanged(cause);
}

} // namespace norvel
