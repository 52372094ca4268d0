#pragma once
// The pages whose actions need no port and no library: wait a time
// ("DELY"), set a button's light ("LEDP"), change page ("ENPG"), trigger a
// key of a looped keypad ("CASD") and set a toggle's start state ("LTOG").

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

class CPageView3Ledp : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Ledp(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "LEDP"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbButton;
    QComboBox* m_cbLight;
};

class CPageView3Page : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Page(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "ENPG"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbClass;
    QComboBox* m_cbStart;
    QLineEdit* m_edName;
};

class CPageView3Casd : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Casd(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "CASD"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbId;
    QComboBox* m_cbKey;
    QLineEdit* m_edName;
};

class CPageView3Toggle : public CPageView3
{
    Q_OBJECT

public:
    CPageView3Toggle(CActionHost& host, QWidget* parent = nullptr);

    QByteArray TypeWord() const override { return "LTOG"; }
    QByteArray BuildAction() override;

protected:
    void LoadFields(const CZkrEventStr& action) override;

private:
    QComboBox* m_cbButton;
    QComboBox* m_cbStart;
    QLineEdit* m_edName;
};
