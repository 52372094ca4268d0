// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the action page and library editor tests: a window whose
// project has one event, the pages of its tabs, and a small script of
// control settings (Step(Rs232PageId::Port, 2) + Step(Rs232PageId::Hex),
// which reads "1043=2;1172;") played on a page as a user would set them.

#include "GuiTestSupport.h"

#include "library/IrLibSet.h"
#include "library/RS232LibSet.h"
#include "model/TextUtil.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

// The action pages in the order of the chooser and the window's tabs.
enum Page { kRs232, kIr, kIo, kRelay, kDelay, kCompare, kLed, kPageChange, kLoop, kToggle };

// A window on `machineType` with output-port choice `port` whose project
// has a Press event on key 1 (holding only its placeholder) when
// `withEvent`; that event is current.
struct CPageFixture : CWindowFixture
{
    explicit CPageFixture(int machineType = 2, int port = 0, bool withEvent = true) : CWindowFixture(machineType, port)
    {
        CProject p = FreshProject(machineType);
        p.m_nOutputPort = port;
        if (withEvent)
            p.m_keys[0].AddEvent(kEventPressRelease, 0, 0);
        LoadProject(p, QStringLiteral("pages.kdp"));
        seam.Clear();
    }

    CActionPage* Page(int index)
    {
        window->SelectActionType(index);
        return window->ActionPage(index);
    }
    const CActionList& Key1Press() const { return window->Project().m_keys[0].m_events[kSlotPress]; }
};

template <typename T = QWidget>
T* Control(QWidget* page, int id)
{
    T* control = FindById<T>(page, id);
    if (!control)
        qWarning("no control %d", id);
    return control;
}

// One step of a script for Play: set control `id` to `value`, or click it.
inline QString Step(int id, const QString& value)
{
    return QString::number(id) + QLatin1Char('=') + value + QLatin1Char(';');
}
inline QString Step(int id, int value)
{
    return Step(id, QString::number(value));
}
inline QString Step(int id)
{
    return QString::number(id) + QLatin1Char(';');
}

// Plays "id=value" and "id" steps separated by ";": a drop-down list
// chooses the item at that index, an edit is cleared and typed into, a
// slider moves to the value, and a button alone is clicked.
inline void Play(QWidget* page, const QString& script)
{
    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = step.indexOf(QLatin1Char('='));
        const int id = step.left(eq < 0 ? step.size() : eq).toInt();
        const QString value = eq < 0 ? QString() : step.mid(eq + 1);
        QWidget* w = Control(page, id);
        QVERIFY2(w, qPrintable(step));
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            ChooseItem(combo, value.toInt());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->clear();
            QTest::keyClicks(edit, value);
        } else if (auto* slider = qobject_cast<QSlider*>(w)) {
            slider->setValue(value.toInt());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            button->click();
        } else {
            QFAIL(qPrintable(step));
        }
    }
}

// Types each character of `text` as a key press carrying it (QTest's key
// clicks take ASCII only). A surrogate pair goes as one key.
inline void TypeCharacters(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, n));
        QApplication::sendEvent(widget, &press);
        i += n - 1;
    }
}

inline void WriteIrLibrary(const QString& path, const QByteArray& name, const QList<QByteArray>& entries)
{
    CIrLibSet lib;
    lib.m_strName = name;
    lib.m_functions = entries;
    QVERIFY(lib.SaveObject(path));
}

// A function as the editor builds it from its fields.
inline CRS232LibFun Rs232Function(const QByteArray& name, int format, int end, const QByteArray& data,
                                  const QByteArray& dataBits = "8", const QByteArray& parity = "NONE")
{
    return BuildRs232Function(name, "19200", dataBits, "2", parity, format, end, data);
}

inline void WriteRs232Library(const QString& path, const QByteArray& name, const QList<CRS232LibFun>& functions)
{
    CRS232LibSet lib;
    lib.m_strName = name;
    lib.m_functions = functions;
    QVERIFY(lib.SaveObject(path));
}

// A learned code of 198 hex digits whose first byte is `first`.
inline QByteArray IrCode(int first)
{
    QByteArray code(99, '\0');
    for (int i = 0; i < code.size(); ++i)
        code[i] = char(first + i);
    return code.toHex();
}
