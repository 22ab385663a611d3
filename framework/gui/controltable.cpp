/*
 * Builds a form's widgets from its template. create() sets the form's font first, derives dialog
 * units from it and sizes the form. It then makes one widget per row, places it, sets its state,
 * links it into the tab chain and records its id beside it so that item() can find it. Edits,
 * labels and buttons are the kinds built here.
 */
#include "controltable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QWidget *createControl(const dialog::ControlTemplate &row, const char *context, QWidget *form)
{
    switch (row.kind) {
    case dialog::ControlClass::Edit: {
        auto *edit = new QLineEdit(QString::fromUtf8(row.text), form);
        // An edit draws a frame only with WS_BORDER and takes Tab focus only with WS_TABSTOP;
        // otherwise it can still be focused by a click.
        edit->setFrame((row.style & dialog::WS_BORDER) != 0);
        edit->setFocusPolicy((row.style & dialog::WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        return edit;
    }
    case dialog::ControlClass::Static: {
        if ((row.style & dialog::SS_TYPEMASK) == dialog::SS_ICON) {
            // An icon control shows a large icon at its place, whatever its size.
            auto *icon = new QLabel(form);
            icon->setPixmap(form->windowIcon().pixmap(QSize(32, 32)));
            return icon;
        }
        auto *label = new QLabel(QCoreApplication::translate(context, row.text), form);
        // A static text sits at the top of its box and is never taken as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((row.style & dialog::SS_RIGHT) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case dialog::ControlClass::Button: {
        auto *button = new QPushButton(QCoreApplication::translate(context, row.text), form);
        button->setDefault((row.style & dialog::BS_DEFPUSHBUTTON) != 0);
        return button;
    }
    }
    return nullptr;
}

} // namespace

QFont ControlTable::formFont(const dialog::DialogTemplate &tmpl)
{
    QFont font = QApplication::font();
    font.setPointSize(tmpl.pointSize);
    return font;
}

void ControlTable::create(const dialog::DialogTemplate &tmpl, QWidget *form)
{
    form->setFont(formFont(tmpl));
    // Units come from the font just set, so the font must be in place before anything is measured
    // or placed.
    m_units = DialogUnits::fromFont(form->font());
    m_extent = m_units.toPixels(QSize(tmpl.cx, tmpl.cy));
    form->setFixedSize(m_extent);
    if (tmpl.caption)
        form->setWindowTitle(QCoreApplication::translate(tmpl.context, tmpl.caption));

    QWidget *previous = nullptr;
    for (const dialog::ControlTemplate &row : tmpl.controls) {
        QWidget *control = createControl(row, tmpl.context, form);
        control->setObjectName(QLatin1StringView(row.name));
        const QRect place = m_units.toPixels(QRect(row.x, row.y, row.cx, row.cy));
        // Only icon labels have a pixmap here, so they alone are sized by it.
        if (auto *label = qobject_cast<QLabel *>(control); label && !label->pixmap().isNull())
            control->setGeometry(QRect(place.topLeft(), label->pixmap().deviceIndependentSize().toSize()));
        else
            control->setGeometry(place);
        control->setEnabled((row.style & dialog::WS_DISABLED) == 0);
        control->setVisible((row.style & dialog::WS_VISIBLE) != 0);
        // Controls that take no focus stay out of the chain; labels have NoFocus by default, so
        // the chain links edits and buttons in row order.
        if (control->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
        m_controls.append(control);
        // m_ids runs parallel to m_controls; when ids repeat, item() returns the first control
        // with a matching id.
        m_ids.append(row.id);
    }
    // Later siblings are drawn over earlier ones; the template wants the first on top.
    for (QWidget *control : std::as_const(m_controls))
        control->lower();
}

QWidget *ControlTable::item(int id) const
{
    const qsizetype index = m_ids.indexOf(id);
    return index >= 0 ? m_controls[index] : nullptr;
}
