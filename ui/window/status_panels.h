#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

namespace norvel {

class Messenger;
class ProgrammingDocument;

// The three panels of the status bar: the program state, the port and the current file.
// Their widths keep the proportions of the window's design.
class StatusPanels : public QObject {
    Q_OBJECT

  public:
    explicit StatusPanels(QStatusBar* bar);

    void setNotice(const QString& text);
    // Panel 1 shows how a command ended, and a screen reader says it.
    void setOutcome(const QString& text);
    void setCom(const QString& text);
    void setAddress(const QString& text);
    // Panel 3: the file-name prefix and the document's file, or nothing without one.
    void showFilePath(const ProgrammingDocument& document, const Messenger& messages);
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
