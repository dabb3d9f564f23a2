#pragma once

#include <QString>

class QWidget;

namespace norvel {

struct FileDialogRequest {
    QString filter;        // "Data File(*.Dat)"
    QString initialPath;   // a file or a folder to start in
    QString defaultSuffix; // added to a name typed without one; empty for opening
};

// The open and save dialogs. An empty path means the user cancelled.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual QString chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual QString chooseFileToSave(const FileDialogRequest& request) = 0;
};

class QtFileChooser : public FileChooser {
  public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}
    QString chooseFileToOpen(const FileDialogRequest& request) override;
    QString chooseFileToSave(const FileDialogRequest& request) override;

  private:
    QWidget* parent_;
};

} // namespace norvel
