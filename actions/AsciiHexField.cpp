// SPDX-License-Identifier: MIT
#include "actions/AsciiHexField.h"

#include "library/RS232LibFun.h"
#include "model/MessageSeam.h"
#include "model/TextUtil.h"
#include "ui/widgets/RS232Edit.h"
#include "ui/widgets/TypedText.h"

#include <QGroupBox>
#include <QRadioButton>

// Keeps a data field in step with its format buttons and end-character group. A user's choice
// arrives in OnFormatChosen, which converts or empties the text and then calls SetFormat; a page
// loading an action calls SetFormat directly, so the text stays as it is.
CAsciiHexField::CAsciiHexField(const Controls& controls, QObject* parent)
    : QObject(parent), m_c(controls), m_format(this), m_end(this)
{
    m_format.AddButtons({m_c.ascii, m_c.hex});
    m_end.AddButtons({m_c.none, m_c.enter, m_c.carriageReturn});
    SetFormat(0);
    m_end.SetValue(0);
    connect(&m_format, &CRadioGroup::ValueChosen, this, &CAsciiHexField::OnFormatChosen);
    connect(m_c.clear, &QAbstractButton::clicked, this, [this] { m_c.data->clear(); });
}

void CAsciiHexField::SetFormat(int format)
{
    m_nFormat = format ? 1 : 0;
    m_format.SetValue(m_nFormat);
    ShowEndChar(m_nFormat == 0);
    m_c.data->SetHexMode(m_nFormat == 1);
}

QByteArray CAsciiHexField::Data() const
{
    return ToCodePage(m_c.data->text());
}

QString CAsciiHexField::DataRefusal() const
{
    return CodePageRefusal(m_c.data->text());
}

void CAsciiHexField::SetData(const QByteArray& data)
{
    m_c.data->setText(FromCodePage(data));
}

void CAsciiHexField::OnFormatChosen(int format)
{
    if (format == 1 && m_nFormat == 0) {
        // Converted to hex, a character the code page lacks would be lost.
        const QString refusal = DataRefusal();
        if (!refusal.isEmpty()) {
            ShowMessage(refusal);
            // The buttons already show hex, so ascii is set again to match the unconverted text.
            SetFormat(0);
            return;
        }
        const QByteArray text = Data();
        // An empty field stays empty, even with an end character chosen.
        if (!text.isEmpty())
            SetData(AsciiToHexText(text, m_end.Value()));
    } else if (format == 0 && m_nFormat == 1) {
        // Hex text is not converted back.
        m_c.data->clear();
    }
    // This comes last because the tests above need m_nFormat to hold the old format.
    SetFormat(format);
}

void CAsciiHexField::ShowEndChar(bool visible)
{
    m_c.endBox->setVisible(visible);
    m_end.SetVisible(visible);
}
