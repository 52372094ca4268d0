// SPDX-License-Identifier: MIT
#pragma once
// The delay page ("DELY"): wait hours, minutes and seconds, with an
// optional half second.

#include "actions/PageView3.h"

#include <array>

class QComboBox;
class QLineEdit;
class QSlider;

class CPageView3Delay : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Delay(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "DELY"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    // Hours, minutes and seconds, each a slider and its value field.
    std::array<QSlider*, 3> m_sliders{};
    std::array<QLineEdit*, 3> m_values{};
    QComboBox* m_cbHalf;
};
