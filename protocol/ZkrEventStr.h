// SPDX-License-Identifier: MIT
#pragma once
// One action string split into its named fields, with its description for
// the action list and its action record for the upload.
//
// An action string is a type word and fields separated by " : " (some by
// " :"); the data of UART and UCMP actions is the rest of the string and may
// itself hold colons. Only the fields of the record's own type are filled.

#include "protocol/ActionTypeTable.h"

#include <QByteArray>
#include <QStringList>

// The type word of the text before its first colon, trimmed; empty when
// there is no colon or it is the first character.
QByteArray ActionTypeWord(const QByteArray& text);

constexpr int kActionRecordBufferSize = 120;

// Something the record does to an action's data on its way to the keypad,
// so that the keypad gets other bytes than the action list shows.
struct CDataChange
{
    enum Kind {
        TextCut,   // text data beyond what the data block holds is left out
        HexCut,    // hex digits beyond the data block's 32 bytes are left out
        OddDigit,  // a last single hex digit is left out
        NotHex,    // a pair of characters that is not a hex number
    };
    Kind kind = TextCut;
    int kept = 0;      // TextCut: bytes kept; HexCut: digits kept
    QByteArray chars;  // OddDigit: the digit left out; NotHex: every such pair, one after the other
    QByteArray sent;   // NotHex: the byte each of those pairs is sent as
};

class CZkrEventStr
{
public:
    explicit CZkrEventStr(const QByteArray& text);
    // For the upload: the record is written into `out` from `pos` on; the
    // buffer must hold at least kActionRecordBufferSize bytes after pos.
    CZkrEventStr(const QByteArray& text, char* out, int pos);

    int TypeCode() const;
    int Type() const { return m_nType; }
    const QByteArray& Text() const { return m_strText; }

    QByteArray DescribeType() const;
    // The type word in the user's language, as the lists and the sheet show it.
    QString TranslatedType() const;
    QByteArray DescribeAction() const;
    // Writes the action record at m_pOut + m_nOutPos, advances m_nOutPos and
    // returns it. Without an output buffer nothing is written and 0 returned.
    int EncodeAction();
    // The action record as bytes (uses a buffer of its own).
    static QByteArray EncodeToBytes(const QByteArray& text, QStringList* messages = nullptr);

    // Messages the user should see: the type's message when the string has
    // too few separators, "rs232 data over" when an IR code was cut.
    const QStringList& Messages() const { return m_messages; }
    // What the record does to the data of a UART or UCMP action or the code
    // of an IR action (beyond the cut of an over-long IR code, which the
    // messages report), by the same rules it is written with.
    QList<CDataChange> DataChanges() const;

    QByteArray GetUartName() const { return m_strUartName.toByteArray(); }
    QByteArray GetUartLib() const { return m_strUartLib.toByteArray(); }
    QByteArray GetUartFunc() const { return m_strUartFunc.toByteArray(); }
    QByteArray GetUartBaud() const { return m_strUartBaud.toByteArray(); }
    QByteArray GetUartDataBits() const { return m_strUartDataBits.toByteArray(); }
    QByteArray GetUartStopBits() const { return m_strUartStopBits.toByteArray(); }
    QByteArray GetUartFormat() const { return m_strUartFormat.toByteArray(); }
    QByteArray GetUartEnd() const { return m_strUartEnd.toByteArray(); }
    QByteArray GetUartParity() const { return m_strUartParity.toByteArray(); }
    QByteArray GetUartPort() const { return m_strUartPort.toByteArray(); }
    QByteArray GetUartMode() const { return m_strUartMode.toByteArray(); }
    QByteArray GetUartCount() const { return m_strUartCount.toByteArray(); }
    QByteArray GetUartDelay() const { return m_strUartDelay.toByteArray(); }
    QByteArray GetUartData() const { return m_strUartData.toByteArray(); }
    QByteArray GetIrLib() const { return m_strIrLib.toByteArray(); }
    QByteArray GetIrFunc() const { return m_strIrFunc.toByteArray(); }
    QByteArray GetIrPort() const { return m_strIrPort.toByteArray(); }
    QByteArray GetIrCarrier() const { return m_strIrCarrier.toByteArray(); }
    QByteArray GetIrMode() const { return m_strIrMode.toByteArray(); }
    QByteArray GetIrCount() const { return m_strIrCount.toByteArray(); }
    QByteArray GetIrDelay() const { return m_strIrDelay.toByteArray(); }
    QByteArray GetIrCode() const { return m_strIrCode.toByteArray(); }
    QByteArray GetLoopName() const { return m_strLoopName.toByteArray(); }
    QByteArray GetLoopId() const { return m_strLoopId.toByteArray(); }
    QByteArray GetLoopKey() const { return m_strLoopKey.toByteArray(); }
    QByteArray GetCmpName() const { return m_strCmpName.toByteArray(); }
    QByteArray GetCmpPort() const { return m_strCmpPort.toByteArray(); }
    QByteArray GetCmpFormat() const { return m_strCmpFormat.toByteArray(); }
    QByteArray GetCmpEnd() const { return m_strCmpEnd.toByteArray(); }
    QByteArray GetCmpMode() const { return m_strCmpMode.toByteArray(); }
    QByteArray GetCmpData() const { return m_strCmpData.toByteArray(); }
    QByteArray GetDelayHours() const { return m_strDelayHours.toByteArray(); }
    QByteArray GetDelayMinutes() const { return m_strDelayMinutes.toByteArray(); }
    QByteArray GetDelaySeconds() const { return m_strDelaySeconds.toByteArray(); }
    QByteArray GetDelayHalf() const { return m_strDelayHalf.toByteArray(); }
    QByteArray GetIoName() const { return m_strIoName.toByteArray(); }
    QByteArray GetIoPort() const { return m_strIoPort.toByteArray(); }
    QByteArray GetIoDirection() const { return m_strIoDirection.toByteArray(); }
    QByteArray GetIoLevel() const { return m_strIoLevel.toByteArray(); }
    QByteArray GetLedButton() const { return m_strLedButton.toByteArray(); }
    QByteArray GetLedLight() const { return m_strLedLight.toByteArray(); }
    QByteArray GetPageName() const { return m_strPageName.toByteArray(); }
    QByteArray GetPageClass() const { return m_strPageClass.toByteArray(); }
    QByteArray GetPageStart() const { return m_strPageStart.toByteArray(); }
    QByteArray GetRelayPort() const { return m_strRelayPort.toByteArray(); }
    QByteArray GetRelayAction() const { return m_strRelayAction.toByteArray(); }
    QByteArray GetToggleName() const { return m_strToggleName.toByteArray(); }
    QByteArray GetToggleButton() const { return m_strToggleButton.toByteArray(); }
    QByteArray GetToggleStart() const { return m_strToggleStart.toByteArray(); }

private:
    void ParseAction();
    void WriteParameterBlock(char* block) const;
    int WriteDataBlock(char* out);
    static int WriteSerialData(char* out, int format, int end, QByteArrayView data);
    int WriteIrCode(char* out);
    QByteArrayView IrCodeSent() const;

    char* m_pOut = nullptr;
    int m_nOutPos = 0;
    // The fields are views into m_strText, which never changes after
    // construction (copies of the record share its bytes).
    QByteArray m_strText;
    QByteArrayView m_strType;
    int m_nType = kActionNone;
    QStringList m_messages;

    QByteArrayView m_strUartName, m_strUartLib, m_strUartFunc, m_strUartBaud, m_strUartDataBits, m_strUartStopBits,
        m_strUartFormat, m_strUartEnd, m_strUartParity, m_strUartPort, m_strUartMode, m_strUartCount, m_strUartDelay,
        m_strUartData;
    QByteArrayView m_strIrLib, m_strIrFunc, m_strIrPort, m_strIrCarrier, m_strIrMode, m_strIrCount, m_strIrDelay,
        m_strIrSize, m_strIrCode;
    QByteArrayView m_strLoopName, m_strLoopId, m_strLoopKey, m_strLoopTail;
    QByteArrayView m_strCmpName, m_strCmpPort, m_strCmpFormat, m_strCmpEnd, m_strCmpMode, m_strCmpData;
    QByteArrayView m_strDelayHours, m_strDelayMinutes, m_strDelaySeconds, m_strDelayHalf, m_strDelayTail;
    QByteArrayView m_strIoName, m_strIoPort, m_strIoDirection, m_strIoLevel, m_strIoTail;
    QByteArrayView m_strLedButton, m_strLedLight, m_strLedTail;
    QByteArrayView m_strPageName, m_strPageClass, m_strPageStart, m_strPageTail;
    QByteArrayView m_strRelayPort, m_strRelayAction, m_strRelayTail;
    QByteArrayView m_strToggleName, m_strToggleButton, m_strToggleStart, m_strToggleTail;
};
