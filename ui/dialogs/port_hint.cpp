#include "ui/dialogs/port_hint.h"

#include "config/qt_text.h"
#include "link/usb_adapter.h"

namespace norvel {

namespace {

const QString kSeparator = QStringLiteral(" · ");

QString stateText(const PortInfo& port, const PortMarks& marks, int language) {
    if (marks.isVirtual)
        return qtText(TextId::gstrPortVirtual, language);
    return qtText(port.exists ? TextId::gstrPortPresent : TextId::gstrPortAbsent, language);
}

bool refusedByDriver(const PortInfo& port) {
    return port.adapter && port.adapter->counterfeitProlific;
}

} // namespace

QString portHint(const PortInfo& port, const PortMarks& marks, int language) {
    const bool namedAsPort =
        port.device.compare(QStringLiteral("COM%1").arg(port.number), Qt::CaseInsensitive) == 0;
    QString hint = namedAsPort ? QString() : port.device + kSeparator;
    hint += stateText(port, marks, language);
    if (marks.answeredLast)
        hint += kSeparator + qtText(TextId::gstrPortAnsweredLast, language);
    const QString details = port.adapter ? adapterText(*port.adapter, language) : port.description;
    if (!details.isEmpty() && !marks.isVirtual)
        hint += QStringLiteral(" (%1)").arg(details);
    if (refusedByDriver(port))
        hint += kSeparator + qtText(TextId::gstrPortRefusedProlific, language);
    if (marks.cutWrite)
        hint += kSeparator + qtText(TextId::gstrPortCutWrite, language)
                                 .arg(QString::number(marks.cutWrite->blocksWritten),
                                      QString::number(marks.cutWrite->blockTotal));
    return hint;
}

QString portDescription(const PortInfo& port, const PortMarks& marks, int language) {
    const QString hint = portHint(port, marks, language);
    if (!refusedByDriver(port))
        return hint;
    return hint + QStringLiteral("\n\n") + qtText(TextId::gstrPortCounterfeitProlific, language);
}

QString foundPortName(const FoundPort& port, int language) {
    QStringList details{port.device};
    if (port.adapter)
        details += adapterText(*port.adapter, language);
    else if (!port.description.isEmpty())
        details += port.description;
    return QStringLiteral("COM%1 (%2)").arg(port.number).arg(details.join(QStringLiteral(", ")));
}

} // namespace norvel
