#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace norvel {

// The three panels of the status bar: the program state, the port and the current file.
// Their widths keep the proportions of the window's design.
class StatusPanels : public QObject {
    Q_OBJECT

  public:
    explicit StatusPanels(QStatusBar* bar);

    void setNotice(const QString& text);
    void setCom(const QString& text);
    void setAddress(const QString& text);
    QString notice() const;

    void retextToolTips(int language);

  signals:
    // Every text panel 1 is given, also the same one again.
    void noticeChanged(const QString& text);

  private:
    QLabel* statusNotice;
    QLabel* statusCom;
    QLabel* statusAddress;
};

} // namespace norvel
