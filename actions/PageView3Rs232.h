// SPDX-License-Identifier: MIT
#pragma once
// The RS232 page ("UART"): send bytes out of a serial port of the keypad,
// once or several times, with their line settings. The bytes are typed in
// (ascii with an end character, or hex pairs) or taken from a function of
// an RS232 library, which brings its line settings along.

#include "actions/PageView3.h"

#include <memory>

class CAsciiHexField;
template <typename Set>
class CLibraryChooser;
class CRepeatControls;
class CRS232LibSet;
class QComboBox;
class QLineEdit;

class CPageView3Rs232 : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Rs232(CActionHost& host, QWidget* parent = nullptr);
    ~CPageView3Rs232() override;

    QByteArray TypeWord() const override { return "UART"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;
    QString TypedTextRefusal() const override;
    bool CheckBeforeEvent() override;
    bool CheckAfterEvent() override;

private:
    // Copies the chosen library function into the page, after checking
    // that its library and the function can be found.
    void ChooseFunction();
    // Selects the line settings, the parity from the list the data bits give.
    void ShowLine(const QString& baud, const QString& dataBits, const QString& stopBits, const QString& parity);

    // The library named in "Lib Name:" and its functions.
    std::unique_ptr<CLibraryChooser<CRS232LibSet>> m_library;
    QComboBox* m_cbMode;
    QComboBox* m_cbPort;
    QComboBox* m_cbBaud;
    QComboBox* m_cbDataBits;
    QComboBox* m_cbStopBits;
    QComboBox* m_cbParity;
    std::unique_ptr<CRepeatControls> m_repeat;
    CAsciiHexField* m_data;
    QLineEdit* m_edName;
};
