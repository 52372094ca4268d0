// SPDX-License-Identifier: MIT
#pragma once
// The IR page ("INFR"): send an infrared code from a port of the keypad,
// once or several times. The code comes from a function of an IR library
// file, looked up again at every "Add" and "Edit", so the action carries
// the code as the library holds it at that moment.

#include "actions/PageView3.h"

#include <memory>

class CIrLibSet;
template <typename Set>
class CLibraryChooser;
class CRepeatControls;
class QComboBox;

class CPageView3Ir : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Ir(CActionHost& host, QWidget* parent = nullptr);
    ~CPageView3Ir() override;

    QByteArray TypeWord() const override { return "INFR"; }
    // Uses the library entry found by the last validation.
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;
    // The library validation: the library and function named on the page
    // must be found in the library folder.
    QString TypedTextRefusal() const override;
    bool CheckBeforeEvent() override;
    bool CheckAfterEvent() override;

private:
    std::unique_ptr<CLibraryChooser<CIrLibSet>> m_library;
    QComboBox* m_cbMode;
    QComboBox* m_cbCarrier;
    QComboBox* m_cbPort;
    std::unique_ptr<CRepeatControls> m_repeat;
    QByteArray m_strEntry;  // the library entry of the function last validated
};
