/*
 * Turns the controls of five simple action pages into action text and back. Each constructor
 * places the controls, BuildAction writes the type word followed by the control values, and
 * LoadFields puts the fields of a stored action back into the same controls. Most values are
 * zero-based list positions, so the order of the items belongs to the stored format; the looped
 * keypad page stores the shown numbers instead. The pages share only the small Numbers helper and
 * keep no state beyond their controls.
 */
#include "actions/PageView3Plain.h"

#include "model/TextUtil.h"
#include "protocol/ZkrEventStr.h"
#include "ui/ControlPlacer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Both ends are included, so Numbers(1, 4) gives "1" to "4"; a first above last gives an empty
// list. The format must take exactly one int, as asprintf reads its arguments unchecked.
QStringList Numbers(int first, int last, const char* format = "%d")
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QString::asprintf(format, i);
    return items;
}

}  // namespace

CPageView3Delay::CPageView3Delay(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    const struct
    {
        // Control numbers of the slider and its value field, then the slider's upper limit; the
        // row order is also the index into m_sliders and m_values.
        int slider, value, maximum;
        const char* label;
    } parts[3] = {{1127, 1131, 23, "Hour"}, {1128, 1132, 59, "Minute"}, {1129, 1092, 59, "Second"}};
    for (int i = 0; i < 3; ++i) {
        // Rows stand 20 units apart at 8, 28 and 48, which puts the half second list below at 68.
        const int y = 8 + 20 * i;
        const QString label = QString::fromLatin1(parts[i].label);
        m_sliders[i] = p.Slider(parts[i].slider, {50, y, 140, 12}, 0, parts[i].maximum, 0, label);
        m_values[i] = p.Edit(parts[i].value, {194, y, 20, 12}, true);
        m_values[i]->setAccessibleName(label);
        m_values[i]->setText(QStringLiteral("0"));
        p.Label(label, {8, y + 2, 40, 8}, m_sliders[i]);
        // The lambda copies this pointer because the loop index is gone by the time the slider
        // moves.
        QLineEdit* value = m_values[i];
        connect(m_sliders[i], &QSlider::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
    }
    m_cbHalf = p.DropDown(1130, {50, 68, 40, 12}, {QStringLiteral("0"), QStringLiteral("0.5S")});
    p.Label(QStringLiteral("Half Second"), {8, 70, 40, 8}, m_cbHalf);
    PlaceAddEdit(p, 1135, 1136);
}

QByteArray CPageView3Delay::BuildAction()
{
    // The sliders supply the numbers; the value fields are only a display.
    const int h = m_sliders[0]->value();
    const int m = m_sliders[1]->value();
    const int s = m_sliders[2]->value();
    const int half = m_cbHalf->currentIndex();
    // The time is written twice: as four separate fields and then packed into one. 23 hours, 59
    // minutes, 45 seconds and "0.5S" give 23, 59, 45, 1 and then 2359451.
    return "DELY" + kActionSep + Dec(h) + kActionSep + Dec(m) + kActionSep + Dec(s) + kActionSep + Dec(half) +
           kActionSep + Dec(h, 2) + Dec(m, 2) + Dec(s, 2) + Dec(half, 1);
}

void CPageView3Delay::LoadFields(const CZkrEventStr& action)
{
    const QByteArray fields[3] = {action.GetDelayHours(), action.GetDelayMinutes(), action.GetDelaySeconds()};
    for (int i = 0; i < 3; ++i) {
        // The value field shows the text as stored, even beyond the slider.
        const QSignalBlocker block(m_sliders[i]);
        // QSlider limits the value to its range, so a stored 75 minutes puts the slider at 59.
        // With its signals blocked, that 59 is not sent to the field, which gets the stored text
        // next.
        m_sliders[i]->setValue(ToInt(fields[i]));
        m_values[i]->setText(FromCodePage(fields[i]));
    }
    SelectIndex(m_cbHalf, ToInt(action.GetDelayHalf()));
}

CPageView3Ledp::CPageView3Ledp(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbButton = p.DropDown(1124, {60, 8, 60, 12}, Numbers(1, 8, "Button %d"));
    p.Label(QStringLiteral("Button"), {8, 10, 50, 8}, m_cbButton);
    m_cbLight = p.DropDown(1138, {60, 26, 70, 12},
                           {QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("On/All Off"),
                            QStringLiteral("On/Group Off")});
    p.Label(QStringLiteral("Light Action"), {8, 28, 50, 8}, m_cbLight);
    PlaceAddEdit(p, 1025, 1026);
}

QByteArray CPageView3Ledp::BuildAction()
{
    // The light position goes into the text twice: "Button 3" with "Off" gives 2, 1, 1 after the
    // type word.
    const QByteArray light = Dec(m_cbLight->currentIndex());
    return "LEDP" + kActionSep + Dec(m_cbButton->currentIndex()) + kActionSep + light + kActionSep + light;
}

void CPageView3Ledp::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbButton, ToInt(action.GetLedButton()));
    SelectIndex(m_cbLight, ToInt(action.GetLedLight()));
}

CPageView3Page::CPageView3Page(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbClass = p.DropDown(1126, {60, 8, 60, 12}, {QStringLiteral("Page 1")});
    p.Label(QStringLiteral("Page"), {8, 10, 50, 8}, m_cbClass);
    m_cbStart = p.DropDown(1124, {60, 26, 60, 12}, Numbers(1, 4));
    p.Label(QStringLiteral("Active No."), {8, 28, 50, 8}, m_cbStart);
    m_edName = PlaceNameField(p, 1090, QStringLiteral("Event Name:"));
    PlaceAddEdit(p, 1025, 1026);
}

QByteArray CPageView3Page::BuildAction()
{
    // Only the type word and the name are followed by kActionSep; the numbers are joined by " :".
    // "Page 1" with active number 3 ends in "0 :2 :0", where the last 0 is fixed.
    return "ENPG" + kActionSep + TrimmedName(m_edName) + kActionSep + Dec(m_cbClass->currentIndex()) + " :" +
           Dec(m_cbStart->currentIndex()) + " :0";
}

void CPageView3Page::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbClass, ToInt(action.GetPageClass()));
    SelectIndex(m_cbStart, ToInt(action.GetPageStart()));
    ShowTrimmedName(m_edName, action.GetPageName());
}

CPageView3Casd::CPageView3Casd(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbId = p.DropDown(1169, {60, 8, 40, 12}, Numbers(1, 99));
    p.Label(QStringLiteral("ID"), {8, 10, 50, 8}, m_cbId);
    m_cbKey = p.DropDown(1170, {60, 26, 40, 12}, Numbers(1, 32));
    p.Label(QStringLiteral("Key No."), {8, 28, 50, 8}, m_cbKey);
    m_edName = PlaceNameField(p, 1090, QStringLiteral("Event Name:"));
    PlaceAddEdit(p, 1025, 1026);
}

QByteArray CPageView3Casd::BuildAction()
{
    // Stores the numbers as shown, not positions: key 5 is written as "5". LoadFields must
    // therefore look them up by text. The closing "-" is fixed.
    return "CASD" + kActionSep + TrimmedName(m_edName) + kActionSep + ToCodePage(m_cbId->currentText()) + kActionSep +
           ToCodePage(m_cbKey->currentText()) + kActionSep + "-";
}

void CPageView3Casd::LoadFields(const CZkrEventStr& action)
{
    // An ID or key number that is not listed selects the first item.
    if (!SelectText(m_cbId, FromCodePage(action.GetLoopId())))
        m_cbId->setCurrentIndex(0);
    if (!SelectText(m_cbKey, FromCodePage(action.GetLoopKey())))
        m_cbKey->setCurrentIndex(0);
    ShowTrimmedName(m_edName, action.GetLoopName());
}

CPageView3Toggle::CPageView3Toggle(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    m_cbButton = p.DropDown(1130, {60, 8, 60, 12}, Numbers(1, 8, "Button %d"));
    p.Label(QStringLiteral("Button"), {8, 10, 50, 8}, m_cbButton);
    m_cbStart = p.DropDown(1131, {60, 26, 60, 12}, Numbers(1, 4));
    p.Label(QStringLiteral("Toggle Start"), {8, 28, 50, 8}, m_cbStart);
    m_edName = PlaceNameField(p, 1090, QStringLiteral("Event Name:"));
    PlaceAddEdit(p, 1133, 1134);
}

QByteArray CPageView3Toggle::BuildAction()
{
    // "Button 2" with start 3 gives the positions 1 and 2, followed by a fixed 0.
    return "LTOG" + kActionSep + TrimmedName(m_edName) + kActionSep + Dec(m_cbButton->currentIndex()) + kActionSep +
           Dec(m_cbStart->currentIndex()) + kActionSep + "0";
}

void CPageView3Toggle::LoadFields(const CZkrEventStr& action)
{
    SelectIndex(m_cbButton, ToInt(action.GetToggleButton()));
    SelectIndex(m_cbStart, ToInt(action.GetToggleStart()));
    ShowTrimmedName(m_edName, action.GetToggleName());
}
