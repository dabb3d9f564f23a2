#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace launcher {

class ProcessStarter;

// Asks for the installation language and starts the matching installer, "Data/Norv_Chs"
// or "Data/Norv_Eng" in `launcherFolder`. Closing the dialog in any other way than with
// OK starts nothing.
class TNorv_LaunchSetup : public QDialog {
    Q_OBJECT

  public:
    TNorv_LaunchSetup(const QString& launcherFolder, ProcessStarter& starter,
                      QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildControls();
    void FormCreate();
    void cmdOKClick();
    QString installerPath() const;

    QString launcherFolder_;
    ProcessStarter& starter_;

    QGroupBox* groNorvel_Setup = nullptr;
    QLabel* imgNorvel_Setup = nullptr;
    QRadioButton* optChs = nullptr;
    QRadioButton* optEng = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace launcher
