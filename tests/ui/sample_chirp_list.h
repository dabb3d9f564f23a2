#pragma once

namespace norvel::test {

// A CHIRP list with rows a UHF radio holds, holds changed, and cannot hold.
inline constexpr char kSampleChirpList[] =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment\r\n"
    "1,Yard,450.012500,,0.000000,Tone,67.0,67.0,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,\r\n"
    "2,Gate,451.250000,+,5.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,\r\n"
    "3,Air,480.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,\r\n"
    "4,Odd,452.006000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,\r\n"
    "5,Rev,453.000000,,0.000000,TSQL-R,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,\r\n"
    "6,Wide,454.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,5.0W,\r\n"
    "7,Dock,455.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,"
    "Busy lockout\r\n";

} // namespace norvel::test
