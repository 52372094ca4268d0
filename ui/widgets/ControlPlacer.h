// SPDX-License-Identifier: MIT
#pragma once
// Builds controls at positions given in dialog units, each named by its id:
// those of the action pages, the library editors and the main window's key
// panel row.

#include "ui/widgets/DialogUnits.h"

#include <QRect>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class CControlPlacer
{
public:
    // Positions are converted with the units of the program's dialog font.
    explicit CControlPlacer(QWidget* parent);

    QLabel* Text(const QString& text, const QRect& du, int id = 0);
    // A label that names `field` (its buddy).
    QLabel* Label(const QString& text, const QRect& du, QWidget* field, int id = 0);
    QComboBox* DropDown(int id, const QRect& du, const QStringList& items = {}, int current = 0);
    QLineEdit* Edit(int id, const QRect& du, bool readOnly = false);
    QSlider* Slider(int id, const QRect& du, int minimum, int maximum, int pageStep, const QString& name);
    QPushButton* Button(int id, const QString& text, const QRect& du);
    QRadioButton* Radio(int id, const QString& text, const QRect& du);
    QGroupBox* Group(int id, const QString& title, const QRect& du);
    // Places a control made elsewhere.
    void Place(QWidget* widget, int id, const QRect& du) const;

    QSize Size(int w, int h) const { return {m_du.X(w), m_du.Y(h)}; }

private:
    QWidget* m_parent;
    CDialogUnits m_du;
};
