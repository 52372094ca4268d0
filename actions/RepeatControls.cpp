// SPDX-License-Identifier: MIT
#include "actions/RepeatControls.h"

#include "model/TextUtil.h"
#include "ui/widgets/ControlPlacer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Runs two slider rows, one for the count and one for the delay. Moving a slider writes its number
// into the field beside it, while loading a stored action sets slider and field separately. Count
// and Delay read the sliders, never the fields. The send mode decides which rows are visible, and
// both start hidden.
const char* const kCountText = QT_TRANSLATE_NOOP("CRepeatControls", "Send No. of Transmission Strings");
const char* const kDelayText = QT_TRANSLATE_NOOP("CRepeatControls", "Delay Time between String");

void LoadOne(QSlider* slider, QLineEdit* value, const QByteArray& field)
{
    // The value field shows the text as stored, whatever the slider can hold.
    const QSignalBlocker block(slider);
    if (field.isEmpty()) {
        slider->setValue(1);
        value->setText(QStringLiteral("1"));
    } else {
        // QSlider clamps to its range of 1 to 99, but the field does not: a stored 150 shows as
        // 150 while Count() gives 99.
        slider->setValue(ToInt(field));
        value->setText(FromCodePage(field));
    }
}

}  // namespace

CRepeatControls::CRepeatControls(CControlPlacer& p, QWidget* page, const Ids& ids, int x, int y,
                                 const QString& initialValue)
{
    // The constants are only marked for translation; the lookup needs the same context name and
    // happens at run time.
    const QString countText = QCoreApplication::translate("CRepeatControls", kCountText);
    const QString delayText = QCoreApplication::translate("CRepeatControls", kDelayText);
    m_slCount = p.Slider(ids.countSlider, {x, y + 9, 88, 12}, 1, 99, 1, countText);
    m_edCount = p.Edit(ids.countValue, {x + 90, y + 9, 16, 12}, true);
    m_edCount->setAccessibleName(countText);
    m_edCount->setText(initialValue);
    m_stCount = p.Label(countText, {x, y, 110, 8}, m_slCount, ids.countLabel);
    m_slDelay = p.Slider(ids.delaySlider, {x + 124, y + 9, 88, 12}, 1, 99, 1, delayText);
    m_edDelay = p.Edit(ids.delayValue, {x + 214, y + 9, 16, 12}, true);
    m_edDelay->setAccessibleName(delayText);
    m_edDelay->setText(initialValue);
    m_stDelay = p.Label(delayText, {x + 124, y, 106, 8}, m_slDelay, ids.delayLabel);
    // The connection ends with the page, but the lambda holds this object's address, so the object
    // must stay in place as long as the page can send the signal. A slider set to the value it
    // already has emits nothing, so the initial text stays until a real change.
    QObject::connect(m_slCount, &QSlider::valueChanged, page,
                     [this](int v) { m_edCount->setText(QString::number(v)); });
    QObject::connect(m_slDelay, &QSlider::valueChanged, page,
                     [this](int v) { m_edDelay->setText(QString::number(v)); });
    Show(false, false);
}

int CRepeatControls::Count() const
{
    return m_slCount->value();
}

int CRepeatControls::Delay() const
{
    return m_slDelay->value();
}

void CRepeatControls::OnSendMode(int mode)
{
    if (mode == 0)
        Show(false, false);
    else if (mode == 1)
        Show(true, true);
}

void CRepeatControls::ApplyLoadedMode(int mode)
{
    // OnSendMode ignores 2 and would leave the rows as the previous action had them, so a loaded 2
    // is handled here.
    if (mode == 2)
        Show(false, true);
    else
        OnSendMode(mode);
}

void CRepeatControls::Load(const QByteArray& count, const QByteArray& delay)
{
    LoadOne(m_slCount, m_edCount, count);
    LoadOne(m_slDelay, m_edDelay, delay);
}

void CRepeatControls::Show(bool count, bool delay)
{
    m_stCount->setVisible(count);
    m_slCount->setVisible(count);
    m_edCount->setVisible(count);
    m_stDelay->setVisible(delay);
    m_slDelay->setVisible(delay);
    m_edDelay->setVisible(delay);
}
