#pragma once

#include "config/catalogue_loader.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace norvel {

// The About box: title, the model family, the version and release lines of the section
// "Title", the maker and the rights notice, in the language it is opened with (2 English,
// any other value Chinese). Create one each time it is shown, modal, owned by the main
// window: `frmAboutSoft(language, titles, &window).exec();`.
class frmAboutSoft : public QDialog {
    Q_OBJECT

  public:
    frmAboutSoft(int language, const Titles& titles, QWidget* parent = nullptr);

  private:
    void buildLayout();
    void setTexts(int language, const Titles& titles);
    void setFonts(const QString& family);

    QLabel* lblTitle = nullptr;
    QLabel* lblUseRange = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblRelease = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblRights = nullptr;
    QLabel* lblDisClaimer = nullptr;
    QPushButton* cmdOK = nullptr;
};

} // namespace norvel
