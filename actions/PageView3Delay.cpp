// SPDX-License-Identifier: MIT
#include "actions/PageView3Delay.h"

#include "model/TextUtil.h"
#include "protocol/ActionText.h"
#include "protocol/ZkrEventStr.h"
#include "ui/widgets/ComboItems.h"
#include "ui/widgets/ControlIds.h"
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

// Edits a delay action with three sliders, each mirrored in a read-only value field, and a list
// for the half second. Both arrays hold hours, minutes and seconds in that order, which the
// constructor's table, BuildAction and LoadFields all rely on. BuildAction reads the sliders, not
// the value fields.
CPageView3Delay::CPageView3Delay(CActionHost& host, QWidget* parent) : CPageView3(host, parent)
{
    CControlPlacer p(this);
    const struct
    {
        int slider, value, maximum;
        const char* label;
    } parts[3] = {{DelayPageId::HourSlider, DelayPageId::HourValue, 23, QT_TR_NOOP("Hour")},
                  {DelayPageId::MinuteSlider, DelayPageId::MinuteValue, 59, QT_TR_NOOP("Minute")},
                  {DelayPageId::SecondSlider, DelayPageId::SecondValue, 59, QT_TR_NOOP("Second")}};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 8, 28 and 48, which leaves 68 for the half-second list.
        const int y = 8 + 20 * i;
        // The table only marks the words for translation; they are looked up here.
        const QString label = tr(parts[i].label);
        m_sliders[i] = p.Slider(parts[i].slider, {50, y, 140, 12}, 0, parts[i].maximum, 0, label);
        m_values[i] = p.Edit(parts[i].value, {194, y, 20, 12}, true);
        m_values[i]->setAccessibleName(label);
        // A slider that starts at 0 sends no valueChanged, so the first text is written by hand.
        m_values[i]->setText(QStringLiteral("0"));
        p.Label(label, {8, y + 2, 40, 8}, m_sliders[i]);
        QLineEdit* value = m_values[i];
        // The lambda copies this row's pointer, and the field as context ends the connection when
        // it is destroyed.
        connect(m_sliders[i], &QSlider::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
    }
    m_cbHalf = p.DropDown(DelayPageId::HalfSecond, {50, 68, 40, 12}, {QStringLiteral("0"), tr("0.5S")});
    // Up to the list, so that the whole text shows.
    p.Label(tr("Half Second"), {8, 70, 42, 8}, m_cbHalf);
    PlaceAddEdit(p, DelayPageId::Add, DelayPageId::Edit);
}

QByteArray CPageView3Delay::BuildAction()
{
    return ActionText::Compose(ActionText::Delay{.hours = m_sliders[0]->value(),
                                                 .minutes = m_sliders[1]->value(),
                                                 .seconds = m_sliders[2]->value(),
                                                 .half = m_cbHalf->currentIndex()});
}

void CPageView3Delay::LoadFields(const CZkrEventStr& action)
{
    const QByteArray fields[3] = {action.GetDelayHours(), action.GetDelayMinutes(), action.GetDelaySeconds()};
    for (int i = 0; i < 3; ++i) {
        // The value field shows the text as stored, even beyond the slider.
        const QSignalBlocker block(m_sliders[i]);
        // QSlider keeps the value within its range: stored hours of 30 put the slider at 23.
        // Without the blocker, valueChanged could replace the text of an earlier load before the
        // next line runs.
        m_sliders[i]->setValue(ToInt(fields[i]));
        m_values[i]->setText(FromCodePage(fields[i]));
    }
    SelectIndex(m_cbHalf, ToInt(action.GetDelayHalf()));
}
