// SPDX-License-Identifier: MIT
#pragma once
// Composes the action strings of the ten action types from their field
// values, the counterpart of CZkrEventStr, which splits them. Every field
// follows the separator " : " except where a layout below shows " :".
//
// The values are written as given: numbers as "%d" (also when negative),
// texts unchanged. What a value is (a combo index, a trimmed name) is the
// page's choice. Every field has a default, so a caller names only the
// fields it sets: Compose(ActionText::Relay{.port = 1, .action = 1}).

#include <QByteArray>

namespace ActionText {

// The separators between the fields of an action string.
inline constexpr char kSeparator[] = " : ";
inline constexpr char kTightSeparator[] = " :";

// The size field of an IR action: the most code digits an IR record holds
// (198), in hexadecimal.
inline constexpr int kIrCodeFieldDigits = 198;

// "UART : name : library : function : baud : data bits : stop bits :
// parity : format : end : port : mode : count : delay :data"
struct Uart
{
    QByteArray name{}, library{}, function{};
    // The items as chosen ("9600", "8", "1.5", "NONE"); data bits, stop
    // bits and parity are stored as their index in the RS232 line lists,
    // or as an empty field when not listed.
    QByteArray baud{}, dataBits{}, stopBits{}, parity{};
    int format = 0;   // 0 ascii, 1 hex
    int endChar = 0;  // 0 none, 1 carriage return, 2 carriage return and line feed
    int port = 0;
    int mode = 0;  // 0 once, 1 more times, 2 continuously
    int count = 0;
    int delay = 0;
    QByteArray data{};  // as typed, the rest of the string
};

// "INFR : library : function : port : carrier : mode : count : delay : c6 : code"
struct Ir
{
    QByteArray library{}, function{};
    int port = 0;
    int carrier = 0;
    int mode = 0;
    int count = 0;
    int delay = 0;
    QByteArray code{};  // hex digits, two per byte
};

// "GPIO : name : port : direction : level : level"
struct Io
{
    QByteArray name{};
    int port = 0;
    int direction = 0;  // 0 in, 1 out
    int level = 0;      // written for an input too
};

// "RELY : port : action : action"
struct Relay
{
    int port = 0;
    int action = 0;  // 0 on, 1 off
};

// "DELY : hours : minutes : seconds : half : HHMMSSh"
struct Delay
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int half = 0;  // 1 adds half a second
};

// "UCMP : name : port : format : end :mode :data"
struct Compare
{
    QByteArray name{};
    int port = 0;
    int format = 0;
    int endChar = 0;
    int mode = 0;       // 0 equal, 1 include
    QByteArray data{};  // as typed, the rest of the string
};

// "LEDP : button : light : light"
struct Led
{
    int button = 0;
    int light = 0;  // 0 on, 1 off, 2 on/all off, 3 on/group off
};

// "ENPG : name : class :start :0"
struct Page
{
    QByteArray name{};
    int pageClass = 0;
    int start = 0;
};

// "CASD : name : id : key : -"
struct Loop
{
    QByteArray name{};
    QByteArray id{};   // the other keypad's ID as its text, "1".."99"
    QByteArray key{};  // its key number as text, "1".."32"
};

// "LTOG : name : button : start : 0"
struct Toggle
{
    QByteArray name{};
    int button = 0;
    int start = 0;
};

QByteArray Compose(const Uart& f);
QByteArray Compose(const Ir& f);
QByteArray Compose(const Io& f);
QByteArray Compose(const Relay& f);
QByteArray Compose(const Delay& f);
QByteArray Compose(const Compare& f);
QByteArray Compose(const Led& f);
QByteArray Compose(const Page& f);
QByteArray Compose(const Loop& f);
QByteArray Compose(const Toggle& f);

}  // namespace ActionText
