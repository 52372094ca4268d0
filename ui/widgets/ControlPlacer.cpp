// SPDX-License-Identifier: MIT
#include "ui/widgets/ControlPlacer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// Creates controls as children of one parent widget. Each maker sets up its control and hands it
// to Place, which names it after its id and converts its layout rectangle to widget geometry
// through m_du, built from the dialog font. The Qt parent owns the results, so callers keep plain
// pointers and do not delete them.
CControlPlacer::CControlPlacer(QWidget* parent) : m_parent(parent), m_du(DialogFont()) {}

void CControlPlacer::Place(QWidget* widget, int id, const QRect& du) const
{
    // Id 0 leaves the control without an object name.
    if (id)
        widget->setObjectName(QString::number(id));
    widget->setGeometry(m_du.Rect(du.x(), du.y(), du.width(), du.height()));
}

QLabel* CControlPlacer::Text(const QString& text, const QRect& du, int id)
{
    auto* label = new QLabel(text, m_parent);
    Place(label, id, du);
    return label;
}

QLabel* CControlPlacer::Label(const QString& text, const QRect& du, QWidget* field, int id)
{
    QLabel* label = Text(text, du, id);
    // The label's mnemonic moves the focus to its buddy, and the buddy takes its accessible name
    // from the label.
    label->setBuddy(field);
    return label;
}

QComboBox* CControlPlacer::DropDown(int id, const QRect& du, const QStringList& items, int current)
{
    auto* combo = new QComboBox(m_parent);
    combo->addItems(items);
    combo->setCurrentIndex(items.isEmpty() ? -1 : current);
    // The height of a drop-down list is its own, whatever the layout gives.
    Place(combo, id, du);
    // Must follow Place, which sets the layout's height.
    combo->resize(combo->width(), combo->sizeHint().height());
    return combo;
}

QLineEdit* CControlPlacer::Edit(int id, const QRect& du, bool readOnly)
{
    auto* edit = new QLineEdit(m_parent);
    edit->setReadOnly(readOnly);
    Place(edit, id, du);
    return edit;
}

QSlider* CControlPlacer::Slider(int id, const QRect& du, int minimum, int maximum, int pageStep, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, m_parent);
    slider->setRange(minimum, maximum);
    slider->setPageStep(pageStep);
    slider->setValue(minimum);
    // A slider shows no text of its own that could name it.
    slider->setAccessibleName(name);
    Place(slider, id, du);
    return slider;
}

QPushButton* CControlPlacer::Button(int id, const QString& text, const QRect& du)
{
    auto* button = new QPushButton(text, m_parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // the focused one.
    button->setAutoDefault(false);
    Place(button, id, du);
    return button;
}

QRadioButton* CControlPlacer::Radio(int id, const QString& text, const QRect& du)
{
    // Auto-exclusive, so that accessibility shows a radio button; the
    // button's group governs which one is checked.
    auto* radio = new QRadioButton(text, m_parent);
    Place(radio, id, du);
    return radio;
}

QGroupBox* CControlPlacer::Group(int id, const QString& title, const QRect& du)
{
    auto* box = new QGroupBox(title, m_parent);
    Place(box, id, du);
    // Moves the box behind its siblings, so that controls created before it are not covered and
    // still get their clicks.
    box->lower();
    return box;
}
