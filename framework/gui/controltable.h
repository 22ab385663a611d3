#pragma once

#include "dialogunits.h"

#include "framework/dialogtemplate.h"

#include <QFont>
#include <QList>
#include <QSize>

class QWidget;

// The controls of a form or dialog, built by walking its template: each row
// becomes a child widget placed in pixels from the form font's dialog units,
// in template order, which is also the tab order and the stacking order (the
// first on top). Static texts are translated in the template's context.
// Controls are hidden unless their style says visible; a disabled control
// cannot take the focus and is skipped by Tab.
//
// The widgets belong to the form they were created in; the table only finds
// them again by id. It does not follow later font changes.
class ControlTable
{
public:
    // The desktop's UI font at the template's point size: the template's
    // own face is not one the desktop has.
    static QFont formFont(const dialog::DialogTemplate &tmpl);

    // Gives `form` the template's font and fixed size, and creates the
    // template's controls as its children. Call once per form.
    void create(const dialog::DialogTemplate &tmpl, QWidget *form);

    // The control with `id`, or nullptr.
    QWidget *item(int id) const;
    template <class T>
    T *item(int id) const
    {
        return qobject_cast<T *>(item(id));
    }
    // Every control, in template order.
    const QList<QWidget *> &controls() const { return m_controls; }
    // The form's size in pixels.
    QSize extent() const { return m_extent; }
    DialogUnits units() const { return m_units; }

private:
    QList<QWidget *> m_controls;
    QList<int> m_ids;
    QSize m_extent;
    DialogUnits m_units{0, 0};
};
