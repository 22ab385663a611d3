#include "karvatheditview.h"

#include "framework/gui/formexchange.h"
#include "res/formtemplate.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr quint32 kMinAttribute = 0;
constexpr quint32 kMaxAttribute = 99;

constexpr std::size_t kFieldCount = std::size(kCharacterFields);

// Shown or hidden together: the nine edits from top to bottom, then the nine
// labels. The label ids run from top to bottom, so they give the order.
constexpr std::array<int, 2 * kFieldCount> showOrder()
{
    std::array<CharacterField, kFieldCount> fields{};
    std::copy(std::begin(kCharacterFields), std::end(kCharacterFields), fields.begin());
    std::sort(fields.begin(), fields.end(),
              [](const CharacterField &a, const CharacterField &b) { return a.label < b.label; });
    std::array<int, 2 * kFieldCount> order{};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        order[i] = fields[i].edit;
        order[kFieldCount + i] = fields[i].label;
    }
    return order;
}
constexpr std::array<int, 2 * kFieldCount> kShowOrder = showOrder();

} // namespace

CKarvathEditView::CKarvathEditView(CKarvathEditDoc *doc, QWidget *parent)
    : QScrollArea(parent)
    , m_pDocument(doc)
    , m_form(new QWidget)
{
    // The view's whole area is the form's client area: no frame of its own.
    setFrameShape(QFrame::NoFrame);
    // Tab and clicks move between the fields only, never to the view itself.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    m_controls.create(res::kCharacterForm, m_form);
    setWidget(m_form);

    const QString range = tr("A whole number from %1 to %2").arg(kMinAttribute).arg(kMaxAttribute);
    for (const CharacterField &field : kCharacterFields) {
        auto *edit = m_controls.item<QLineEdit>(field.edit);
        // Each label names its field for screen readers.
        m_controls.item<QLabel>(field.label)->setBuddy(edit);
        if (!field.attribute)
            continue;
        edit->setAccessibleDescription(range);
        // Only the user's own changes count: filling the fields from the
        // document uses setText, which does not emit textEdited.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_pDocument->SetModifiedFlag(true); });
    }

    ReadFieldsInTabOrder();
    ShowNameReadably();
    doc->SetView(this);
}

void CKarvathEditView::ReadFieldsInTabOrder()
{
    // The template lists the edits in tab order; raising each label, then
    // its edit, leaves them last among the form's children in that order.
    for (QWidget *control : m_controls.controls()) {
        for (const CharacterField &field : kCharacterFields) {
            if (m_controls.item(field.edit) != control)
                continue;
            m_controls.item(field.label)->raise();
            control->raise();
        }
    }
}

void CKarvathEditView::ShowNameReadably()
{
    QPalette readable = palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    m_controls.item(res::IDC_NAME)->setPalette(readable);
}

void CKarvathEditView::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowNameReadably();
}

CKarvathEditView::~CKarvathEditView()
{
    if (m_pDocument->GetView() == this)
        m_pDocument->SetView(nullptr);
}

LRESULT CKarvathEditView::WindowProc(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SHOW_FIELDS:
        return OnShowFields(wParam, lParam);
    case WM_COMMIT_FIELDS:
        return OnCommitFields(wParam, lParam);
    default:
        return 0;
    }
}

void CKarvathEditView::DoDataExchange(FormExchange &dx)
{
    for (const CharacterField &field : kCharacterFields) {
        if (!field.attribute) {
            dx.text(field.edit, this->*field.text);
            continue;
        }
        dx.text(field.edit, this->*field.number);
        dx.minMaxUInt(this->*field.number, kMinAttribute, kMaxAttribute);
    }
}

bool CKarvathEditView::UpdateData(bool saveAndValidate)
{
    QWidget *failed = nullptr;
    const bool ok = ::UpdateData(m_controls, saveAndValidate ? FormExchange::Take : FormExchange::Show,
                                 m_pDocument->host(), [this](FormExchange &dx) { DoDataExchange(dx); }, &failed);
    if (failed)
        ensureWidgetVisible(failed);
    return ok;
}

LRESULT CKarvathEditView::OnShowFields(WPARAM wParam, LPARAM)
{
    const bool show = wParam == 1;
    for (int id : kShowOrder)
        GetDlgItem(id)->setVisible(show);
    return 0;
}

void CKarvathEditView::OnUpdate()
{
    for (const CharacterField &field : kCharacterFields) {
        if (field.attribute)
            this->*field.number = m_pDocument->Record().value(*field.attribute);
        else
            this->*field.text = m_pDocument->Record().name();
    }
    UpdateData(false);
}

LRESULT CKarvathEditView::OnCommitFields(WPARAM, LPARAM)
{
    if (!UpdateData(true))
        return 1;
    for (const CharacterField &field : kCharacterFields) {
        if (field.attribute)
            m_pDocument->Record().setValue(*field.attribute, uint8_t(this->*field.number));
    }
    return 0;
}

void CKarvathEditView::focusInEvent(QFocusEvent *event)
{
    const auto canTakeFocus = [](const QWidget *w) {
        return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget *field = m_form->focusWidget();
    if (!canTakeFocus(field)) {
        field = nullptr;
        for (QWidget *control : m_controls.controls()) {
            if (canTakeFocus(control)) {
                field = control;
                break;
            }
        }
    }
    if (field)
        field->setFocus(event->reason());
    else
        QScrollArea::focusInEvent(event);
}

void CKarvathEditView::OnInitialUpdate()
{
    // The document has refilled the members when its bytes changed; the
    // initial update only shows them as they stand.
    UpdateData(false);
    ResizeParentToFit(true);
    ResizeParentToFit(false);
}

void CKarvathEditView::ResizeParentToFit(bool shrinkOnly)
{
    QWidget *top = window();
    // A maximised or full-screen window keeps the size the user chose for it.
    if (top->isMaximized() || top->isFullScreen())
        return;
    // Lay the window out for its current size first: a window that is not
    // shown yet has not placed its children.
    if (top != this && top->layout()) {
        top->layout()->invalidate();
        top->layout()->activate();
    }
    const QSize client = size();
    QSize wanted = formExtent();
    if (shrinkOnly)
        wanted = wanted.boundedTo(client);
    if (wanted != client)
        top->resize(top->size() + (wanted - client));
}
