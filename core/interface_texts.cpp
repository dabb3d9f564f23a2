#include "core/interface_texts.h"

#include <array>

namespace norvel {
namespace {

struct TextPair {
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array<TextPair, static_cast<int>(TextId::Count)> kTexts = {
    {
        {"文件(&F)", " &File "},                              // gstrMnuFile
        {"新建(&N)", "&New"},                                 // gstrMnuFileNew
        {"打开(&O)", "&Open"},                                // gstrMnuFileOpen
        {"保存(&S)", "&Save"},                                // gstrMnuFileSave
        {"另存为(&A)", "S&ave As"},                           // gstrMnuFileSaveAs
        {"退出(&Q)", "&Exit"},                                // gstrMnuExit
        {"编程(&P)", "&Program"},                             // gstrMnuProgram
        {"读频(&R)", "&Read"},                                // gstrMnuReadFre
        {"写频(&W)", "&Write"},                               // gstrMnuWriteFre
        {"设置(&S)", " &Settings"},                           // gstrMnuSet
        {"通信端口(&P)", "&Communication Port"},              // gstrMnuCommunicate
        {"语言设置(&L)", "&Language Settings"},               // gstrMnuLangSetting
        {"中文简体(&C)", "&Chinese"},                         // gstrMnuLangSel0
        {"English(&E)", "&English"},                          // gstrMnuLangSel1
        {"帮助(&H)", " &Help "},                              // gstrMnuHelp
        {"帮助主题(&T)", "Help &Topic"},                      // gstrMnuHelpTopic
        {"关于(&A)", "&About"},                               // gstrMnuAboutSoft
        {"机型选择", "Model Select"},                         // gstrFraTypeSel
        {" 机型:", "Model Type:"},                            // gstrLblType
        {"频段:", "Fre Range:"},                              // gstrLblFre
        {"功能设置", "Function Set"},                         // gstrFraFuncSet
        {"监听键:", "Moni Key:"},                             // gstrLblMoni
        {"发射定时[秒]:", "Time Out Timer:"},                 // gstrLblTransTimer
        {"静噪等级:", "Squelch Level:"},                      // gstrLblSql
        {"省电:", "Battery Save:"},                           // gstrLblSavePow
        {"提示音:", "Beep Tone:"},                            // gstrLblVoiceHint
        {"扫描:", "Scan:"},                                   // gstrLblFuncScan
        {"信道编辑", "Channel Edit"},                         // gstrFraFreSet
        {"信道:", "Channel No:"},                             // gstrLblCh
        {"发射频率:", "Tx Frequency:"},                       // gstrLblTransFre
        {"QT/DQT编码:", "QT/DQT Encode:"},                    // gstrLblTransQT
        {"接收频率:", "Rx Frequency:"},                       // gstrLblReceFre
        {"QT/DQT解码:", "QT/DQT Decode:"},                    // gstrLblReceQT
        {"遇忙禁发:", "Busy Channel Lockout:"},               // gstrLblForbidTrans
        {"拍频偏移:", "Shift:"},                              // gstrLblShift
        {"发射功率:", "Tx Power:"},                           // gstrLblTransPower
        {"宽/窄:", "W/N:"},                                   // gstrLblWideNarrow
        {"扫描:", "Scan:"},                                   // gstrLblScan
        {"发射频率等于接收频率", "Tx Equal to Rx Frequency"}, // gstrChkFreReceEquTrans
        {"删除所有信道数据", "Clear All Channels Data"},      // gstrChkDeteChanData
        {"确定", "OK"},                                       // gstrCmdConfirm
        {"信道信息", "Channel Information"},                  // gstrFraFreDisplay
        {"频率", "Frequency"},                                // gstrLblFreDis
        {"接收频率", "RX Freq."},                             // gstrLblReceFreDis
        {"发射频率", "TX Freq."},                             // gstrLblTransFreDis
        {"QT/DQT", "QT/DQT"},                                 // gstrLblQTDQTDis
        {"QT/DQT编码", "QT/DQT Enc."},                        // gstrLblQTDQTEncodeDis
        {"QT/DQT解码", "QT/DQT Dec."},                        // gstrLblQTDQTDecodeDis
        {"遇忙禁发", "BCL"},                                  // gstrLblForbidDis
        {"拍频偏移", "Shift"},                                // gstrLblShiftDis
        {"发射功率", "Tx Power"},                             // gstrLblTransPowerDis
        {"扫描", "Scan"},                                     // gstrLblScanDis
        {"打开", "ON"},                                       // gstrOn
        {"关闭", "OFF"},                                      // gstrOff
        {"无", "None"},                                       // gstrNone
        {"瞬时监听", "Monitor Momentary"},                    // gstrMoniMomentary
        {"触发监听", "Monitor Lock"},                         // gstrMoniLock
        {"静噪关闭", "SQ Off Momentary"},                     // gstrSqlOffMomentary
        {"高", "High"},                                       // gstrHigh
        {"低", "Low"},                                        // gstrLow
        {"宽", "Wide"},                                       // gstrWide
        {"窄", "Narrow"},                                     // gstrNarrow
        {"时间控制", "Time Ctl"},                             // gstrTimeCtl
        {"载波控制", "Carrier Ctl"},                          // gstrCarrierCtl
        {"是", "Yes"},                                        // gstrYes
        {"否", "No"},                                         // gstrNo
        {"提示", "Notice"},                                   // gstrMsgTitle
        {"你要退出吗?", "Are you sure want to exit?"},        // gstrMsgExit
        {"确定删除所有的信道数据？", "Are you sure delete all channels data？"}, // gstrMsgDelAll
        {"选择不同型号的机型将删除所有信道的数据，是否继续？",
         "All data will be cleared,continue？"}, // gstrMsgModelChange
        {"当前所有信道数据将被清除，是否继续？",
         "All data will be cleared,continue?"},                // gstrMsgNewFile
        {"你确定要存盘吗?", "Are you sure you want to save?"}, // gstrMsgSave
        {"错误的文件类型!", "Wrong file type!"},               // gstrMsgFileType
        {"保存文件出错！", "Save file failed!"},               // gstrMsgSaveFail
        {"通信端口未设置，请先选择 \"设置\" -> \"通信端口\" 选择串口",
         "Failed to open port,Please set communication port first!"}, // gstrMsgSetPort
        {"打开端口失败，请选择其它端口!", "Failed to open port!"},    // gstrMsgPortFail
        {"通信出错，请检查连线及串口的选择！",
         "Communication failed,please check commuication port!"}, // gstrMsgCommunErr
        {"就绪", "Ready"},                                        // gstrReady
        {"文件名: ", "File Name: "},                              // gstrFileName
        {"正在通信，请稍候", "Communicating,wait a minute"},      // gstrCommunicating
        {"通信成功", "Communication success"},                    // gstrCommunOK
        {"通信失败", "Communication failed"},                     // gstrCommunFail
        {"删除信道 ", "Delete channel "},                         // gstrDelChannel
        {" 的数据", " data"},                                     // gstrDelChannelData
        {"新建文件", "New File"},                                 // gstrTipFileNew
        {"打开文件", "Open File"},                                // gstrTipFileOpen
        {"保存文件", "Save File"},                                // gstrTipFileSave
        {"从对讲机读数据", "Read data from Radio"},               // gstrTipRead
        {"向对讲机写数据", "Write data to Radio"},                // gstrTipWrite
        {"设置通信口", "Set Communication Port"},                 // gstrTipCom
        {"帮助", "Help"},                                         // gstrTipHelp
        {"退出", "Exit"},                                         // gstrTipExit
        {"选择相应机型", "Select Model"},                         // gstrTipTypeSel
        {"机型相应频段", "Frequency Range"},                      // gstrTipFreRange
        {"设置监听功能", "Monitor Key Function"},                 // gstrTipMoni
        {"设置发射定时时间", "Set Time Out Timer [s]"},           // gstrTipTransTimer
        {"设置静噪电平级数", "Set Squelch Level"},                // gstrTipSql
        {"设置省电打开或关闭", "Battery Save ON/OFF"},            // gstrTipSavePow
        {"设置提示音打开或关闭", "Beep Tone ON/OFF"},             // gstrTipVoiceHint
        {"设置扫描功能", "Scan Function"},                        // gstrTipFuncScan
        {"选择相应的信道", "Select Channel"},                     // gstrTipCh
        {"设置对讲机接收频率", "Set Receive Frequency"},          // gstrTipReceFre
        {"设置对讲机QT/DQT解码", "Set QT/DQT Decode"},            // gstrTipReceQT
        {"设置对讲机发射频率", "Set Transmit Frequency"},         // gstrTipTransFre
        {"设置对讲机QT/DQT编码", "Set QT/DQT Encode"},            // gstrTipTransQT
        {"设置遇忙禁止发射打开或关闭", "Busy Channel Lockout"},   // gstrTipForbidTrans
        {"拍频偏移", "Shift"},                                    // gstrTipShift
        {"设置对讲机发射功率", "Set Transmit Power"},             // gstrTipTransPower
        {"设置对讲机宽带窄带", "Set Wide/Narrow"},                // gstrTipWideNarrow
        {"设置对讲机的扫描功能", "Set Scan Function"},            // gstrTipScan
        {"设置发射频率等于接收频率",
         "Transmit Frequency Equal to Receive Frequency"},    // gstrTipFreEqual
        {"删除所有信道中的数值", "Delete All Channels Data"}, // gstrTipDelAll
        {"确定当前信道的设置", "Accept Settting"},            // gstrTipConfirm
        {"对讲机频率", "Frequency"},                          // gstrTipFreDis
        {"对讲机接收频率", "Receive Frequency"},              // gstrTipReceFreDis
        {"对讲机发射频率", "Transmit Frequency"},             // gstrTipTransFreDis
        {"对讲机亚音频", "Set QT/DQT"},                       // gstrTipQTDQTDis
        {"对讲机QT/DQT编码", "QT/DQT Encode"},                // gstrTipQTDQTEncodeDis
        {"对讲机QT/DQT解码", "QT/DQT Decode"},                // gstrTipQTDQTDecodeDis
        {"遇忙禁发", "Busy Channel Lockout"},                 // gstrTipForbidDis
        {"拍频偏移", "Shift"},                                // gstrTipShiftDis
        {"对讲机的发射功率", "Transmit Power"},               // gstrTipTransPowerDis
        {"扫描功能", "Scan Function"},                        // gstrTipScanDis
        {"提示当前状态", "Status"},                           // gstrTipStatus
        {"通信端口", "Communication Port"},                   // gstrTipPort
        {"文件路径", "File Path"},                            // gstrTipPath
        // caption of the pop-up item mnuAllData
        {"删除全部信道数据", "Delete all channels data"}, // gstrAllData
        // port dialog
        {"通信端口设置", "Communication Port"}, // gstrToolComCaption
        {"设置", "Set"},                        // gstrToolComFrame
        {"通信端口", "Communication Port"},     // gstrToolComLabel
        {"确定", "OK"},                         // gstrOK
        {"取消", "Cancel"},                     // gstrCancel
        // communication dialog
        {"通信", "Communicate"}, // gstrCommunCaption
        {"读(&R)", "&Read"},     // gstrCmdRead
        {"写(&W)", "&Write"},    // gstrCmdWrite
        // out-of-band message: word for the receive box, prefix, then the band
        {"接收", ""},                                                     // gstrRangeRece
        {"发射", ""},                                                     // gstrRangeTrans
        {"频率超出范围！有效范围为", "Out of range!The valid range is "}, // gstrRangePrefix
        // texts this program adds
        {"所选机型的配置数据有误，无法生成对讲机数据。请检查配置文件中的机型设置。",
         "The configuration of the selected model is invalid, so no radio data can be built. "
         "Please check the model settings in the configuration file."}, // gstrMsgEncodeFail
        {"没有使用该串口的权限。请将当前用户加入 dialout 组，然后重新登录。",
         "You have no permission to use this port. Add your user to the dialout group, then log in "
         "again."}, // gstrMsgPortPermission
        {"数据中的功能设置无效，只载入了其中一部分。", "The function settings in the data are "
                                                       "invalid; only part of the data was "
                                                       "loaded."}, // gstrMsgPartialData
    }};

} // namespace

std::string_view interfaceText(TextId id, int language) {
    const TextPair& pair = kTexts.at(static_cast<std::size_t>(id));
    return language == kEnglish ? pair.english : pair.chinese;
}

} // namespace norvel
