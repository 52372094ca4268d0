#pragma once
// One action string split into its named fields, with its description for
// the action list and its action record for the upload.
//
// An action string is a type word and fields separated by " : " (some by
// " :"); the data of UART and UCMP actions is the rest of the string and may
// itself hold colons. Only the fields of the record's own type are filled.

#include <QByteArray>
#include <QStringList>

enum ActionType {
    kActionNone = 0,
    kActionUart = 60,
    kActionInfr = 61,
    kActionGpio = 62,
    kActionRely = 63,
    kActionDely = 64,
    kActionUcmp = 65,
    kActionLedp = 66,
    kActionEnpg = 67,
    kActionCasd = 68,
    kActionLtog = 69,
};

// Upload record lengths by type; 0 for an unknown type.
int ActionRecordLength(int type);
// The type code of a type word (exact, case-sensitive); 0 when unknown.
int ActionTypeOfWord(QByteArrayView word);
// The type word of the text before its first colon, trimmed; empty when
// there is no colon or it is the first character.
QByteArray ActionTypeWord(const QByteArray& text);
// The action page (0..9, the order of the action type chooser) for a type
// code; -1 for none.
int ActionPageIndex(int type);

constexpr int kActionRecordBufferSize = 120;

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
    QByteArray DescribeAction() const;
    // Writes the action record at m_pOut + m_nOutPos, advances m_nOutPos and
    // returns it. Without an output buffer nothing is written and 0 returned.
    int EncodeAction();
    // The action record as bytes (uses a buffer of its own).
    static QByteArray EncodeToBytes(const QByteArray& text, QStringList* messages = nullptr);

    // Messages the user should see: the type's message when the string has
    // too few separators, "rs232 data over" when an IR code was cut.
    const QStringList& Messages() const { return m_messages; }

    QByteArray GetUartName() const { return m_strUartName; }
    QByteArray GetUartLib() const { return m_strUartLib; }
    QByteArray GetUartFunc() const { return m_strUartFunc; }
    QByteArray GetUartBaud() const { return m_strUartBaud; }
    QByteArray GetUartDataBits() const { return m_strUartDataBits; }
    QByteArray GetUartStopBits() const { return m_strUartStopBits; }
    QByteArray GetUartFormat() const { return m_strUartFormat; }
    QByteArray GetUartEnd() const { return m_strUartEnd; }
    QByteArray GetUartParity() const { return m_strUartParity; }
    QByteArray GetUartPort() const { return m_strUartPort; }
    QByteArray GetUartMode() const { return m_strUartMode; }
    QByteArray GetUartCount() const { return m_strUartCount; }
    QByteArray GetUartDelay() const { return m_strUartDelay; }
    QByteArray GetUartData() const { return m_strUartData; }
    QByteArray GetIrLib() const { return m_strIrLib; }
    QByteArray GetIrFunc() const { return m_strIrFunc; }
    QByteArray GetIrPort() const { return m_strIrPort; }
    QByteArray GetIrCarrier() const { return m_strIrCarrier; }
    QByteArray GetIrMode() const { return m_strIrMode; }
    QByteArray GetIrCount() const { return m_strIrCount; }
    QByteArray GetIrDelay() const { return m_strIrDelay; }
    QByteArray GetIrCode() const { return m_strIrCode; }
    QByteArray GetLoopName() const { return m_strLoopName; }
    QByteArray GetLoopId() const { return m_strLoopId; }
    QByteArray GetLoopKey() const { return m_strLoopKey; }
    QByteArray GetCmpName() const { return m_strCmpName; }
    QByteArray GetCmpPort() const { return m_strCmpPort; }
    QByteArray GetCmpFormat() const { return m_strCmpFormat; }
    QByteArray GetCmpEnd() const { return m_strCmpEnd; }
    QByteArray GetCmpMode() const { return m_strCmpMode; }
    QByteArray GetCmpData() const { return m_strCmpData; }
    QByteArray GetDelayHours() const { return m_strDelayHours; }
    QByteArray GetDelayMinutes() const { return m_strDelayMinutes; }
    QByteArray GetDelaySeconds() const { return m_strDelaySeconds; }
    QByteArray GetDelayHalf() const { return m_strDelayHalf; }
    QByteArray GetIoName() const { return m_strIoName; }
    QByteArray GetIoPort() const { return m_strIoPort; }
    QByteArray GetIoDirection() const { return m_strIoDirection; }
    QByteArray GetIoLevel() const { return m_strIoLevel; }
    QByteArray GetLedButton() const { return m_strLedButton; }
    QByteArray GetLedLight() const { return m_strLedLight; }
    QByteArray GetPageName() const { return m_strPageName; }
    QByteArray GetPageClass() const { return m_strPageClass; }
    QByteArray GetPageStart() const { return m_strPageStart; }
    QByteArray GetRelayPort() const { return m_strRelayPort; }
    QByteArray GetRelayAction() const { return m_strRelayAction; }
    QByteArray GetToggleName() const { return m_strToggleName; }
    QByteArray GetToggleButton() const { return m_strToggleButton; }
    QByteArray GetToggleStart() const { return m_strToggleStart; }

private:
    void ParseAction();
    void WriteParameterBlock(char* block) const;
    int WriteDataBlock(char* out);
    static int WriteSerialData(char* out, int format, int end, const QByteArray& data);
    int WriteIrCode(char* out);

    char* m_pOut = nullptr;
    int m_nOutPos = 0;
    QByteArray m_strText;
    QByteArray m_strType;
    int m_nType = kActionNone;
    QStringList m_messages;

    QByteArray m_strUartName, m_strUartLib, m_strUartFunc, m_strUartBaud, m_strUartDataBits,
        m_strUartStopBits, m_strUartFormat, m_strUartEnd, m_strUartParity, m_strUartPort,
        m_strUartMode, m_strUartCount, m_strUartDelay, m_strUartData;
    QByteArray m_strIrLib, m_strIrFunc, m_strIrPort, m_strIrCarrier, m_strIrMode, m_strIrCount,
        m_strIrDelay, m_strIrSize, m_strIrCode;
    QByteArray m_strLoopName, m_strLoopId, m_strLoopKey, m_strLoopTail;
    QByteArray m_strCmpName, m_strCmpPort, m_strCmpFormat, m_strCmpEnd, m_strCmpMode, m_strCmpData;
    QByteArray m_strDelayHours, m_strDelayMinutes, m_strDelaySeconds, m_strDelayHalf, m_strDelayTail;
    QByteArray m_strIoName, m_strIoPort, m_strIoDirection, m_strIoLevel, m_strIoTail;
    QByteArray m_strLedButton, m_strLedLight, m_strLedTail;
    QByteArray m_strPageName, m_strPageClass, m_strPageStart, m_strPageTail;
    QByteArray m_strRelayPort, m_strRelayAction, m_strRelayTail;
    QByteArray m_strToggleName, m_strToggleButton, m_strToggleStart, m_strToggleTail;
};
