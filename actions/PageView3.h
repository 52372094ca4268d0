// SPDX-License-Identifier: MIT
#pragma once
// What every action page shares: the "Add" and "Edit" sequence with its
// checks, and the port check against the machine type and the output-port
// choice.

#include "actions/ActionPage.h"
#include "model/PortRules.h"

#include <QByteArray>

class CControlPlacer;
class CZkrEventStr;
class QLineEdit;

class CPageView3 : public CActionPage
{
    Q_OBJECT

public:
    CPageView3(CActionHost& host, QWidget* parent);

    // Splits the string and puts its fields into the page; a string its
    // type cannot split says so, and the page then gets empty fields.
    void LoadAction(const QByteArray& text) final;

protected:
    // Puts the fields of a split action string into the page's controls.
    virtual void LoadFields(const CZkrEventStr& action) = 0;
    // The page's "Add" and "Edit" buttons, in the same place on every page.
    void PlaceAddEdit(CControlPlacer& p, int addId, int editId);
    // The field of the action's name with its label, where every page
    // that has one puts it.
    QLineEdit* PlaceNameField(CControlPlacer& p, int id, const QString& label);
    // A name field as most pages store it, and a stored name shown in it:
    // trimmed at both ends.
    static QByteArray TrimmedName(const QLineEdit* edit);
    static void ShowTrimmedName(QLineEdit* edit, const QByteArray& name);
    // Why the text typed into the page (or loaded into it from a file)
    // cannot go into an action, or empty. The default checks the name
    // field; pages with more text add theirs.
    virtual QString TypedTextRefusal() const;
    // The page's own checks before and after the check that some event
    // exists; false refuses (the check has said why).
    virtual bool CheckBeforeEvent() { return true; }
    virtual bool CheckAfterEvent() { return true; }
    // True when `port` may be used; otherwise the ask dialog says why.
    bool CheckPort(PortRule rule, int port) const;
    // True for an empty refusal; otherwise the ask dialog shows it.
    static bool Allowed(const QString& refusal);

    // Enter in a field of the page: "Edit" while the page shows the
    // selected row of the action list, else "Add". Enter on a button
    // presses that button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddOrEdit(bool edit);

    QLineEdit* m_nameField = nullptr;
};
