#include "karvatheditview.h"

#include "framework/gui/formexchange.h"
#include "res/formtemplate.h"
#include "res/resource.h"
#include "savegame/attributes.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <stdexcept>

namespace {

constexpr quint32 kMinAttribute = 0;
constexpr quint32 kMaxAttribute = 99;

// Shown or hidden together: the nine edits from top to bottom, then the
// nine labels by id, which is also top to bottom.
constexpr int kShowOrder[] = {
    res::IDC_NAME, res::IDC_STRENGTH, res::IDC_INTEGRITY, res::IDC_WILLPOWER, res::IDC_AGILITY,
    res::IDC_ENDURANCE, res::IDC_PERSONALITY, res::IDC_SPEED, res::IDC_LUCK,
    res::IDC_NAME_LABEL, res::IDC_STRENGTH_LABEL, res::IDC_INTEGRITY_LABEL, res::IDC_WILLPOWER_LABEL,
    res::IDC_AGILITY_LABEL, res::IDC_ENDURANCE_LABEL, res::IDC_PERSONALITY_LABEL, res::IDC_SPEED_LABEL,
    res::IDC_LUCK_LABEL,
};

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

    // Each label names its field for screen readers.
    m_controls.item<QLabel>(res::IDC_NAME_LABEL)->setBuddy(GetDlgItem(res::IDC_NAME));
    const QString range = tr("A whole number from %1 to %2").arg(kMinAttribute).arg(kMaxAttribute);
    for (const savegame::Attribute &a : savegame::kAttributes) {
        auto *edit = m_controls.item<QLineEdit>(a.control);
        m_controls.item<QLabel>(a.labelControl)->setBuddy(edit);
        edit->setAccessibleDescription(range);
        // Only the user's own changes count: filling the fields from the
        // document uses setText, which does not emit textEdited.
        connect(edit, &QLineEdit::textEdited, this, [this] { m_pDocument->SetModifiedFlag(true); });
    }

    doc->SetView(this);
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

quint32 &CKarvathEditView::member(int controlId)
{
    switch (controlId) {
    case res::IDC_AGILITY:
        return m_nAgility;
    case res::IDC_ENDURANCE:
        return m_nEndurance;
    case res::IDC_INTEGRITY:
        return m_nIntegrity;
    case res::IDC_LUCK:
        return m_nLuck;
    case res::IDC_PERSONALITY:
        return m_nPersonality;
    case res::IDC_SPEED:
        return m_nSpeed;
    case res::IDC_STRENGTH:
        return m_nStrength;
    case res::IDC_WILLPOWER:
        return m_nWillPower;
    }
    throw std::logic_error("no attribute member for this control");
}

void CKarvathEditView::DoDataExchange(FormExchange &dx)
{
    dx.text(res::IDC_AGILITY, m_nAgility);
    dx.minMaxUInt(m_nAgility, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_NAME, m_strName);
    dx.text(res::IDC_ENDURANCE, m_nEndurance);
    dx.minMaxUInt(m_nEndurance, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_INTEGRITY, m_nIntegrity);
    dx.minMaxUInt(m_nIntegrity, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_LUCK, m_nLuck);
    dx.minMaxUInt(m_nLuck, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_PERSONALITY, m_nPersonality);
    dx.minMaxUInt(m_nPersonality, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_SPEED, m_nSpeed);
    dx.minMaxUInt(m_nSpeed, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_STRENGTH, m_nStrength);
    dx.minMaxUInt(m_nStrength, kMinAttribute, kMaxAttribute);
    dx.text(res::IDC_WILLPOWER, m_nWillPower);
    dx.minMaxUInt(m_nWillPower, kMinAttribute, kMaxAttribute);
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
    m_strName = savegame::readName(*m_pDocument);
    for (const savegame::Attribute &a : savegame::kAttributes)
        member(a.control) = savegame::readAttribute(*m_pDocument, a);
    UpdateData(false);
}

LRESULT CKarvathEditView::OnCommitFields(WPARAM, LPARAM)
{
    if (!UpdateData(true))
        return 1;
    for (const savegame::Attribute &a : savegame::kAttributes)
        savegame::writeAttribute(*m_pDocument, a, uint8_t(member(a.control)));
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
