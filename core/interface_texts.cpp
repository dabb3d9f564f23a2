#include "core/interface_texts.h"

#include <array>

namespace norvel {
namespace {

struct TextEntry {
    TextId id;
    std::string_view chinese;
    std::string_view english;
};

constexpr TextEntry kTexts[] = {
    {TextId::gstrMnuFile, "文件(&F)", " &File "},
    {TextId::gstrMnuFileNew, "新建(&N)", "&New"},
    {TextId::gstrMnuFileOpen, "打开(&O)", "&Open"},
    {TextId::gstrMnuFileSave, "保存(&S)", "&Save"},
    {TextId::gstrMnuFileSaveAs, "另存为(&A)", "S&ave As"},
    {TextId::gstrMnuExit, "退出(&Q)", "&Exit"},
    {TextId::gstrMnuProgram, "编程(&P)", "&Program"},
    {TextId::gstrMnuReadFre, "读频(&R)", "&Read"},
    {TextId::gstrMnuWriteFre, "写频(&W)", "&Write"},
    {TextId::gstrMnuSet, "设置(&S)", " &Settings"},
    {TextId::gstrMnuCommunicate, "通信端口(&P)", "&Communication Port"},
    {TextId::gstrMnuLangSetting, "语言设置(&L)", "&Language Settings"},
    {TextId::gstrMnuLangSel0, "中文简体(&C)", "&Chinese"},
    {TextId::gstrMnuLangSel1, "English(&E)", "&English"},
    {TextId::gstrMnuHelp, "帮助(&H)", " &Help "},
    {TextId::gstrMnuHelpTopic, "帮助主题(&T)", "Help &Topic"},
    {TextId::gstrMnuAboutSoft, "关于(&A)", "&About"},
    {TextId::gstrFraTypeSel, "机型选择", "Model Select"},
    {TextId::gstrLblType, " 机型:", "Model Type:"},
    {TextId::gstrLblFre, "频段:", "Fre Range:"},
    {TextId::gstrFraFuncSet, "功能设置", "Function Set"},
    {TextId::gstrLblMoni, "监听键:", "Moni Key:"},
    {TextId::gstrLblTransTimer, "发射定时[秒]:", "Time Out Timer:"},
    {TextId::gstrLblSql, "静噪等级:", "Squelch Level:"},
    {TextId::gstrLblSavePow, "省电:", "Battery Save:"},
    {TextId::gstrLblVoiceHint, "提示音:", "Beep Tone:"},
    {TextId::gstrLblFuncScan, "扫描:", "Scan:"},
    {TextId::gstrFraFreSet, "信道编辑", "Channel Edit"},
    {TextId::gstrLblCh, "信道:", "Channel No:"},
    {TextId::gstrLblTransFre, "发射频率:", "Tx Frequency:"},
    {TextId::gstrLblTransQT, "QT/DQT编码:", "QT/DQT Encode:"},
    {TextId::gstrLblReceFre, "接收频率:", "Rx Frequency:"},
    {TextId::gstrLblReceQT, "QT/DQT解码:", "QT/DQT Decode:"},
    {TextId::gstrLblForbidTrans, "遇忙禁发:", "Busy Channel Lockout:"},
    {TextId::gstrLblShift, "拍频偏移:", "Shift:"},
    {TextId::gstrLblTransPower, "发射功率:", "Tx Power:"},
    {TextId::gstrLblWideNarrow, "宽/窄:", "W/N:"},
    {TextId::gstrLblScan, "扫描:", "Scan:"},
    {TextId::gstrChkFreReceEquTrans, "发射频率等于接收频率", "Tx Equal to Rx Frequency"},
    {TextId::gstrChkDeteChanData, "删除所有信道数据", "Clear All Channels Data"},
    {TextId::gstrCmdConfirm, "确定", "OK"},
    {TextId::gstrFraFreDisplay, "信道信息", "Channel Information"},
    {TextId::gstrLblFreDis, "频率", "Frequency"},
    {TextId::gstrLblReceFreDis, "接收频率", "RX Freq."},
    {TextId::gstrLblTransFreDis, "发射频率", "TX Freq."},
    {TextId::gstrLblQTDQTDis, "QT/DQT", "QT/DQT"},
    {TextId::gstrLblQTDQTEncodeDis, "QT/DQT编码", "QT/DQT Enc."},
    {TextId::gstrLblQTDQTDecodeDis, "QT/DQT解码", "QT/DQT Dec."},
    {TextId::gstrLblForbidDis, "遇忙禁发", "BCL"},
    {TextId::gstrLblShiftDis, "拍频偏移", "Shift"},
    {TextId::gstrLblTransPowerDis, "发射功率", "Tx Power"},
    {TextId::gstrLblScanDis, "扫描", "Scan"},
    {TextId::gstrOn, "打开", "ON"},
    {TextId::gstrOff, "关闭", "OFF"},
    {TextId::gstrNone, "无", "None"},
    {TextId::gstrMoniMomentary, "瞬时监听", "Monitor Momentary"},
    {TextId::gstrMoniLock, "触发监听", "Monitor Lock"},
    {TextId::gstrSqlOffMomentary, "静噪关闭", "SQ Off Momentary"},
    {TextId::gstrHigh, "高", "High"},
    {TextId::gstrLow, "低", "Low"},
    {TextId::gstrWide, "宽", "Wide"},
    {TextId::gstrNarrow, "窄", "Narrow"},
    {TextId::gstrTimeCtl, "时间控制", "Time Ctl"},
    {TextId::gstrCarrierCtl, "载波控制", "Carrier Ctl"},
    {TextId::gstrYes, "是", "Yes"},
    {TextId::gstrNo, "否", "No"},
    {TextId::gstrMsgTitle, "提示", "Notice"},
    {TextId::gstrMsgExit, "你要退出吗?", "Are you sure want to exit?"},
    {TextId::gstrMsgDelAll, "确定删除所有的信道数据？", "Are you sure delete all channels data？"},
    {TextId::gstrMsgModelChange, "选择不同型号的机型将删除所有信道的数据，是否继续？",
     "All data will be cleared,continue？"},
    {TextId::gstrMsgNewFile, "当前所有信道数据将被清除，是否继续？",
     "All data will be cleared,continue?"},
    {TextId::gstrMsgSave, "你确定要存盘吗?", "Are you sure you want to save?"},
    {TextId::gstrMsgFileType, "错误的文件类型!", "Wrong file type!"},
    {TextId::gstrMsgSaveFail, "保存文件出错！", "Save file failed!"},
    {TextId::gstrMsgSetPort, "通信端口未设置，请先选择 \"设置\" -> \"通信端口\" 选择串口",
     "Failed to open port,Please set communication port first!"},
    {TextId::gstrMsgPortFail, "打开端口失败，请选择其它端口!", "Failed to open port!"},
    {TextId::gstrMsgCommunErr, "通信出错，请检查连线及串口的选择！",
     "Communication failed,please check commuication port!"},
    {TextId::gstrReady, "就绪", "Ready"},
    {TextId::gstrFileName, "文件名: ", "File Name: "},
    {TextId::gstrCommunicating, "正在通信，请稍候", "Communicating,wait a minute"},
    {TextId::gstrCommunOK, "通信成功", "Communication success"},
    {TextId::gstrCommunFail, "通信失败", "Communication failed"},
    {TextId::gstrDelChannel, "删除信道 ", "Delete channel "},
    {TextId::gstrDelChannelData, " 的数据", " data"},
    {TextId::gstrTipFileNew, "新建文件", "New File"},
    {TextId::gstrTipFileOpen, "打开文件", "Open File"},
    {TextId::gstrTipFileSave, "保存文件", "Save File"},
    {TextId::gstrTipRead, "从对讲机读数据", "Read data from Radio"},
    {TextId::gstrTipWrite, "向对讲机写数据", "Write data to Radio"},
    {TextId::gstrTipCom, "设置通信口", "Set Communication Port"},
    {TextId::gstrTipHelp, "帮助", "Help"},
    {TextId::gstrTipExit, "退出", "Exit"},
    {TextId::gstrTipTypeSel, "选择相应机型", "Select Model"},
    {TextId::gstrTipFreRange, "机型相应频段", "Frequency Range"},
    {TextId::gstrTipMoni, "设置监听功能", "Monitor Key Function"},
    {TextId::gstrTipTransTimer, "设置发射定时时间", "Set Time Out Timer [s]"},
    {TextId::gstrTipSql, "设置静噪电平级数", "Set Squelch Level"},
    {TextId::gstrTipSavePow, "设置省电打开或关闭", "Battery Save ON/OFF"},
    {TextId::gstrTipVoiceHint, "设置提示音打开或关闭", "Beep Tone ON/OFF"},
    {TextId::gstrTipFuncScan, "设置扫描功能", "Scan Function"},
    {TextId::gstrTipCh, "选择相应的信道", "Select Channel"},
    {TextId::gstrTipReceFre, "设置对讲机接收频率", "Set Receive Frequency"},
    {TextId::gstrTipReceQT, "设置对讲机QT/DQT解码", "Set QT/DQT Decode"},
    {TextId::gstrTipTransFre, "设置对讲机发射频率", "Set Transmit Frequency"},
    {TextId::gstrTipTransQT, "设置对讲机QT/DQT编码", "Set QT/DQT Encode"},
    {TextId::gstrTipForbidTrans, "设置遇忙禁止发射打开或关闭", "Busy Channel Lockout"},
    {TextId::gstrTipShift, "拍频偏移", "Shift"},
    {TextId::gstrTipTransPower, "设置对讲机发射功率", "Set Transmit Power"},
    {TextId::gstrTipWideNarrow, "设置对讲机宽带窄带", "Set Wide/Narrow"},
    {TextId::gstrTipScan, "设置对讲机的扫描功能", "Set Scan Function"},
    {TextId::gstrTipFreEqual, "设置发射频率等于接收频率",
     "Transmit Frequency Equal to Receive Frequency"},
    {TextId::gstrTipDelAll, "删除所有信道中的数值", "Delete All Channels Data"},
    {TextId::gstrTipConfirm, "确定当前信道的设置", "Accept Settting"},
    {TextId::gstrTipFreDis, "对讲机频率", "Frequency"},
    {TextId::gstrTipReceFreDis, "对讲机接收频率", "Receive Frequency"},
    {TextId::gstrTipTransFreDis, "对讲机发射频率", "Transmit Frequency"},
    {TextId::gstrTipQTDQTDis, "对讲机亚音频", "Set QT/DQT"},
    {TextId::gstrTipQTDQTEncodeDis, "对讲机QT/DQT编码", "QT/DQT Encode"},
    {TextId::gstrTipQTDQTDecodeDis, "对讲机QT/DQT解码", "QT/DQT Decode"},
    {TextId::gstrTipForbidDis, "遇忙禁发", "Busy Channel Lockout"},
    {TextId::gstrTipShiftDis, "拍频偏移", "Shift"},
    {TextId::gstrTipTransPowerDis, "对讲机的发射功率", "Transmit Power"},
    {TextId::gstrTipScanDis, "扫描功能", "Scan Function"},
    {TextId::gstrTipStatus, "提示当前状态", "Status"},
    {TextId::gstrTipPort, "通信端口", "Communication Port"},
    {TextId::gstrTipPath, "文件路径", "File Path"},
    // caption of the pop-up item mnuAllData
    {TextId::gstrAllData, "删除全部信道数据", "Delete all channels data"},
    // port dialog
    {TextId::gstrToolComCaption, "通信端口设置", "Communication Port"},
    {TextId::gstrToolComFrame, "设置", "Set"},
    {TextId::gstrToolComLabel, "通信端口", "Communication Port"},
    {TextId::gstrOK, "确定", "OK"},
    {TextId::gstrCancel, "取消", "Cancel"},
    // communication dialog
    {TextId::gstrCommunCaption, "通信", "Communicate"},
    {TextId::gstrCmdRead, "读(&R)", "&Read"},
    {TextId::gstrCmdWrite, "写(&W)", "&Write"},
    // out-of-band message: word for the receive box, prefix, then the band
    {TextId::gstrRangeRece, "接收", ""},
    {TextId::gstrRangeTrans, "发射", ""},
    {TextId::gstrRangePrefix, "频率超出范围！有效范围为", "Out of range!The valid range is "},
    // texts this program adds
    {TextId::gstrMsgEncodeFail,
     "所选机型的配置数据有误，无法生成对讲机数据。请检查配置文件中的机型设置。",
     "The configuration of the selected model is invalid, so no radio data can be built. "
     "Please check the model settings in the configuration file."},
    {TextId::gstrMsgPortPermission,
     "没有使用该串口的权限。请将当前用户加入 dialout 组，然后重新登录。",
     "You have no permission to use this port. Add your user to the dialout group, then log in "
     "again."},
    {TextId::gstrMsgPartialData, "数据中的功能设置无效，只载入了其中一部分。",
     "The function settings in the data are invalid; only part of the data was loaded."},
    // what the port dialog tells of the device behind each number
    {TextId::gstrPortPresent, "可用", "available"},
    {TextId::gstrPortAbsent, "未找到", "not found"},
    {TextId::gstrPortVirtual, "虚拟对讲机", "virtual radio"},
    {TextId::gstrMsgDemoFailed, "无法启动虚拟对讲机：Norvel 所在的文件夹中没有 norvel-radio-sim。",
     "The virtual radio cannot be started: norvel-radio-sim is not in Norvel's folder."},
    // failures that would otherwise pass unnoticed
    {TextId::gstrMsgSettingsNotSaved,
     "无法保存设置：%1 无法写入。Norvel 将继续运行，但此后更改的设置在下次启动时不会保留。",
     "The settings cannot be saved: %1 cannot be written. Norvel goes on, but settings "
     "changed from now on will be gone at the next start."},
    {TextId::gstrMsgUnsavedNotKept,
     "未保存的编程无法作为备份保存到 %1，这是它唯一的副本，退出后将会丢失。是否返回以保存它？",
     "The unsaved programming cannot be kept as a backup in %1. It is the only copy and "
     "would be lost on leaving. Go back to save it?"},
    {TextId::gstrCommunOKNoBackup, "通信成功，但未能保存备份",
     "Communication success, no backup kept"},
    {TextId::gstrMsgHelpNotOpened, "无法打开帮助文件 %1。", "The help file %1 cannot be opened."},
    {TextId::gstrMsgHelpInstead, "是否改为打开 %1？", "Open %1 instead?"},
    {TextId::gstrMsgHelpReadme, "帮助从何而来、安装在哪里，请见 README.md 中的“Help”一节。",
     "The section \"Help\" of README.md tells where the help comes from and where it is "
     "installed."},
    // the About box
    {TextId::gstrAboutCaption, "Velmora Norvel", "Velmora Norvel"},
    {TextId::gstrAboutTitle, "Norvel系列对讲机编程软件", "Norvel Radio Programming Software"},
    {TextId::gstrAboutUseRange, "用于 Kestra", "For Kestra"},
    {TextId::gstrAboutMaker, "Velmora 无线电通信", "Velmora Radio Communications"},
    {TextId::gstrAboutRights, "版权所有 © 2006 Velmora，保留所有权利。",
     "Copyright © 2006 Velmora. All rights reserved."},
};

// Each text names its id, so a missing, doubled or misplaced row stops the build.
constexpr bool everyTextInPlace() {
    if (std::size(kTexts) != static_cast<std::size_t>(TextId::Count))
        return false;
    for (std::size_t index = 0; index < std::size(kTexts); ++index) {
        if (kTexts[index].id != static_cast<TextId>(index))
            return false;
    }
    return true;
}
static_assert(everyTextInPlace(), "kTexts must hold one row per TextId, in the enum's order");

} // namespace

std::string_view interfaceText(TextId id, int language) {
    const TextEntry& entry = kTexts[static_cast<std::size_t>(id)];
    return language == kEnglish ? entry.english : entry.chinese;
}

} // namespace norvel
