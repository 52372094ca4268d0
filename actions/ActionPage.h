// SPDX-License-Identifier: MIT
#pragma once
// How the action pages live in the main window. Each page edits one action
// type; the main window shows it as a tab, loads a selected action into it
// and receives the action strings it composes.

#include "actions/ActionHost.h"

#include <QByteArray>
#include <QWidget>

// One action page, a tab of the main window.
class CActionPage : public QWidget
{
    Q_OBJECT

public:
    CActionPage(CActionHost& host, QWidget* parent = nullptr) : QWidget(parent), m_host(host) {}

    // The type word of the actions this page composes ("UART", "INFR", ...).
    virtual QByteArray TypeWord() const = 0;
    // The action string composed from the page's controls.
    virtual QByteArray BuildAction() = 0;
    // Puts the fields of an action string into the page's controls.
    virtual void LoadAction(const QByteArray& text) = 0;

    // A page has no layout: its controls stand where their dialog units
    // put them, so it needs at least their extent and a small margin.
    QSize minimumSizeHint() const override;

protected:
    CActionHost& Host() const { return m_host; }

private:
    CActionHost& m_host;
};
