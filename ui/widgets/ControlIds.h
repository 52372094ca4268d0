// SPDX-License-Identifier: MIT
#pragma once
// The ids of the controls and menu commands of every window, dialog and
// action page, one namespace each: the same number means different controls
// on different pages (1092 is "Edit" on the I/O page and "Clear" on the
// RS232 page). A control's object name is its id as a decimal number, so
// tests and automation find it by the number as well as by these names.

// The OK and Cancel buttons of every dialog.
namespace DialogButtonId {
constexpr int Ok = 1;
constexpr int Cancel = 2;
}  // namespace DialogButtonId

// The main window (CTaviDlg): its controls and its menu commands. The key
// buttons are numbered from kKeyButtonFirstId (ui/BaseButton.h).
namespace TaviDlgId {
constexpr int Client = 102;
constexpr int VerticalLine = 1004;
constexpr int HorizontalLine = 1005;
constexpr int EventSetGroup = 1006;      // "Event Set"
constexpr int ActionTypeList = 1010;     // the action types, in step with the tabs
constexpr int ActionTabs = 1011;         // the ten action pages
constexpr int PanelSetGroup = 1012;      // "Panel Set", the key panel
constexpr int EventsList = 1015;         // every event of every key, captioned "Action List"
constexpr int ActionsList = 1016;        // the current event's actions, captioned "Event List"
constexpr int DeleteEvent = 1017;        // "Del" above the events
constexpr int RemoveEmptyEvents = 1018;  // "refre"
constexpr int ClearAllEvents = 1019;     // "Clear All" above the events
constexpr int DeleteAction = 1020;       // "Del" above the actions
constexpr int ActionUp = 1021;           // "up"
constexpr int ActionDown = 1022;         // "Down"
constexpr int ClearActions = 1023;       // "Clear All" above the actions
constexpr int OutputPort = 1146;         // "Enable RS232/IR"
constexpr int IdNo = 1149;               // "ID No."
constexpr int OutputPortLabel = 1183;    // "Enable RS232/IR:"
constexpr int Connected = 1190;          // "Connect SUCCESS"
constexpr int Unconnected = 1191;        // "USB unconnect!"
constexpr int WaitConnect = 1192;        // "Wait Connect"

constexpr int MenuUsb = 32772;                 // Connection > "USB"
constexpr int MenuOpen = 32774;                // File > "Open"
constexpr int MenuSave = 32775;                // File > "Save"
constexpr int MenuSaveAs = 32776;              // File > "Save as"
constexpr int MenuUpload = 32777;              // Connection > "Upload"
constexpr int MenuDisconnect = 32778;          // Connection > "Disconnect"
constexpr int MenuClear = 32780;               // Connection > "Clear"
constexpr int MenuModel = 32781;               // System > "ORV-MK1,ORV-MK1B"
constexpr int MenuAbout = 32785;               // Help > "about"
constexpr int MenuUnusual = 32786;             // Connection > "Unusual"
constexpr int MenuExport = 32790;              // File > "Export..."
constexpr int MenuImport = 32791;              // File > "Import..."
constexpr int MenuExportLibrary = 32792;       // File > "Export Library..."
constexpr int MenuExportProgramSheet = 32793;  // File > "Export Program Sheet..."
constexpr int MenuPrint = 32794;               // File > "Print..."
constexpr int MenuCheckProgram = 32795;        // Connection > "Check Program"
constexpr int MenuQuit = 32800;                // File > "Quit"
constexpr int MenuRecent = 32801;              // File > "Recent Projects", the submenu
constexpr int MenuRecentFirst = 32811;         // its entries, one id each from here up
}  // namespace TaviDlgId

// The RS232 action page (CPageView3Rs232).
namespace Rs232PageId {
constexpr int LibName = 1039;
constexpr int Function = 1041;
constexpr int Mode = 1042;  // "Send RS232 Once" / "More Time"
constexpr int Port = 1043;
constexpr int EditLib = 1044;      // "Edit Lib"
constexpr int ChangeLib = 1045;    // "Change Lib"
constexpr int CountSlider = 1046;  // "Send No. of Transmission Strings"
constexpr int DelaySlider = 1047;  // "Delay Time between String"
constexpr int CountValue = 1048;
constexpr int DelayValue = 1049;
constexpr int CountLabel = 1050;
constexpr int DelayLabel = 1051;
constexpr int Add = 1072;
constexpr int Edit = 1073;
constexpr int Data = 1082;
constexpr int Clear = 1092;     // "Clear", empties the data
constexpr int EndGroup = 1136;  // "End Char For Ascii Format"
constexpr int Ascii = 1171;
constexpr int Hex = 1172;
constexpr int EndNone = 1173;
constexpr int EndCarriageReturn = 1174;
constexpr int EndEnter = 1175;
constexpr int Baud = 1176;
constexpr int StopBits = 1177;
constexpr int DataBits = 1178;
constexpr int Parity = 1179;
constexpr int Name = 1180;  // "Event Name"
}  // namespace Rs232PageId

// The IR action page (CPageView3Ir).
namespace IrPageId {
constexpr int EditLib = 1044;    // "Edit Lib"
constexpr int ChangeLib = 1045;  // "Change Lib"
constexpr int Add = 1093;
constexpr int Edit = 1094;
constexpr int LibName = 1097;
constexpr int Function = 1098;
constexpr int Mode = 1099;  // "Send Ir Once" / "More Time"
constexpr int Carrier = 1100;
constexpr int CountLabel = 1101;  // "Send No. of Transmission Strings"
constexpr int CountSlider = 1102;
constexpr int CountValue = 1103;
constexpr int DelayLabel = 1104;  // "Delay Time between String"
constexpr int DelaySlider = 1105;
constexpr int DelayValue = 1106;
constexpr int Port = 1107;
}  // namespace IrPageId

// The I/O action page (CPageView3IO).
namespace IoPageId {
constexpr int Add = 1025;
constexpr int Name = 1090;  // "Event Name:"
constexpr int Edit = 1092;
constexpr int Port = 1113;
constexpr int Direction = 1114;  // "IO": "In" / "Out"
constexpr int Level = 1115;
constexpr int LevelLabel = 1134;  // "Output"
}  // namespace IoPageId

// The relay action page (CPageView3Relay).
namespace RelayPageId {
constexpr int Add = 1025;
constexpr int Edit = 1026;
constexpr int Port = 1108;
constexpr int Action = 1109;  // "On" / "Off"
}  // namespace RelayPageId

// The delay action page (CPageView3Delay).
namespace DelayPageId {
constexpr int SecondValue = 1092;
constexpr int HourSlider = 1127;
constexpr int MinuteSlider = 1128;
constexpr int SecondSlider = 1129;
constexpr int HalfSecond = 1130;  // "Half Second"
constexpr int HourValue = 1131;
constexpr int MinuteValue = 1132;
constexpr int Add = 1135;
constexpr int Edit = 1136;
}  // namespace DelayPageId

// The compare action page (CPageView3Cmp).
namespace ComparePageId {
constexpr int Add = 1025;
constexpr int Edit = 1026;
constexpr int ClearData = 1092;  // "Clear Data"
constexpr int Port = 1116;
constexpr int Ascii = 1117;
constexpr int Hex = 1118;
constexpr int EndNone = 1119;
constexpr int EndEnter = 1120;
constexpr int EndCarriageReturn = 1121;
constexpr int Data = 1122;
constexpr int EndGroup = 1136;  // "End Char For ASCII Format"
constexpr int Name = 1179;      // "Event Name:"
constexpr int Include = 1186;
constexpr int Equal = 1188;
}  // namespace ComparePageId

// The LED action page (CPageView3Ledp).
namespace LedPageId {
constexpr int Add = 1025;
constexpr int Edit = 1026;
constexpr int Button = 1124;
constexpr int LightAction = 1138;  // "Light Action"
}  // namespace LedPageId

// The page action page (CPageView3Page).
namespace PagePageId {
constexpr int Add = 1025;
constexpr int Edit = 1026;
constexpr int Name = 1090;  // "Event Name:"
constexpr int Start = 1124;
constexpr int Class = 1126;
}  // namespace PagePageId

// The loop action page (CPageView3Casd).
namespace LoopPageId {
constexpr int Add = 1025;
constexpr int Edit = 1026;
constexpr int Name = 1090;  // "Event Name:"
constexpr int Id = 1169;
constexpr int Key = 1170;
}  // namespace LoopPageId

// The toggle action page (CPageView3Toggle).
namespace TogglePageId {
constexpr int Name = 1090;  // "Event Name:"
constexpr int Button = 1130;
constexpr int Start = 1131;
constexpr int Add = 1133;
constexpr int Edit = 1134;
}  // namespace TogglePageId

// The normal key dialog (CDlgKeyNormal, "Add key action").
namespace KeyNormalDlgId {
constexpr int ActionType = 1026;  // "Key Action Type"
constexpr int PageClassLabel = 1027;
constexpr int PageNumLabel = 1028;
constexpr int ToggleClassLabel = 1029;
constexpr int ToggleNumLabel = 1030;
constexpr int RepeatLabel = 1031;  // "Repeat Interval:"
constexpr int PageClass = 1032;
constexpr int PageNum = 1033;
constexpr int ToggleClass = 1034;
constexpr int ToggleNum = 1035;
constexpr int Name = 1090;   // "Key Name"
constexpr int Set = 1092;    // "Set"
constexpr int Led = 1167;    // "LED Brightness"
constexpr int Group = 1168;  // "Key Group"
constexpr int RepeatSlider = 1194;
constexpr int RepeatValue = 1195;
}  // namespace KeyNormalDlgId

// The system key dialog (CDlgKeySys).
namespace KeySysDlgId {
constexpr int No = 1139;
constexpr int PeriodSlider = 1140;
constexpr int PeriodValue = 1143;
constexpr int NoLabel = 1144;  // "No."
}  // namespace KeySysDlgId

// The virtual key dialog (CDlgKeyVirt, "AddKey").
namespace KeyVirtDlgId {
constexpr int Name = 1090;  // "Key Name"
constexpr int Set = 1092;   // " Set"
}  // namespace KeyVirtDlgId

// The upload progress dialog (CDlgProgress, "Uploading").
namespace ProgressDlgId {
constexpr int Dialog = 164;
constexpr int Progress = 1164;
}  // namespace ProgressDlgId

// The device clearing dialog (CDlgClearAll, "Clearing").
namespace ClearAllDlgId {
constexpr int Dialog = 167;
constexpr int Progress = 1164;
}  // namespace ClearAllDlgId

// The output port dialog (CDlgPanel, "Output Port Selection").
namespace PanelDlgId {
constexpr int OutputPort = 1146;  // "Enable RS232/IR"
}  // namespace PanelDlgId

// The ask dialog (CDlgAsk).
namespace AskDlgId {
constexpr int Text = 1181;
}  // namespace AskDlgId

// The new-name dialog (CDlgNewName, "NewName").
namespace NewNameDlgId {
constexpr int Name = 1071;  // "Name:"
}  // namespace NewNameDlgId

// The controls both library editors have, under the same ids.
namespace LibEditDlgId {
constexpr int OpenLib = 1025;         // "Open Lib"
constexpr int NewLib = 1026;          // "New Lib"
constexpr int NewFunction = 1027;     // "New Function"
constexpr int LibName = 1039;         // "IR Lib Name:" / "RS232 Lib Name:"
constexpr int DeleteFunction = 1076;  // "Delete Function"
constexpr int SaveEdit = 1086;        // "Save Edit"
constexpr int SaveNameAs = 1087;      // "Save Name as"
}  // namespace LibEditDlgId

// The IR library editor (CDlgIREditLib, "IR Edit").
namespace IrEditLibDlgId {
using namespace LibEditDlgId;
constexpr int RenameFunction = 1077;  // "Rename For Function"
constexpr int Functions = 1094;       // the function table
constexpr int Learn = 1096;           // "Learn"
}  // namespace IrEditLibDlgId

// The RS232 library editor (CDlgRs232EditLib, "EditRs232Lib").
namespace Rs232EditLibDlgId {
using namespace LibEditDlgId;
constexpr int Function = 1074;  // "Function:"
constexpr int Baud = 1075;      // "Baud Rate:"
constexpr int Ascii = 1077;
constexpr int Hex = 1078;
constexpr int EndNone = 1079;
constexpr int EndCarriageReturn = 1080;
constexpr int EndEnter = 1081;
constexpr int Data = 1082;
constexpr int EndGroup = 1083;  // "End Char For ASCII Format"
constexpr int DataBits = 1084;  // "Data Bit:"
constexpr int StopBits = 1085;  // "Stop Bit:"
constexpr int Clear = 1088;     // "Clear"
constexpr int Parity = 1179;    // "Parity:"
}  // namespace Rs232EditLibDlgId
