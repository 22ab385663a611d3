#include "karvatheditview.h"

#include "framework/gui/formexchange.h"
#include "framework/gui/messagebar.h"
#include "res/formtemplate.h"
#include "savegame/attributenames.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr quint32 kMinAttribute = savegame::kMinAttributeValue;
constexpr quint32 kMaxAttribute = savegame::kMaxAttributeValue;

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

// The message bar's buttons, by the index it reports.
enum BarButton { ReloadButton, KeepButton };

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

    m_bar = new MessageBar(this);
    connect(m_bar, &MessageBar::buttonClicked, this, &CKarvathEditView::OnMessageBarButton);
    connect(m_bar, &MessageBar::closed, this, &CKarvathEditView::CloseMessageBar);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *from, QWidget *to) {
        if (from && to && m_form->isAncestorOf(from) && m_bar->isAncestorOf(to))
            m_barEnteredFrom = from;
    });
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
    case WM_SAVED_GAME_CHANGED:
        return OnSavedGameChanged(wParam, lParam);
    case WM_SAVED_GAME_WRITTEN:
        // What the bar said is settled by the user's own save.
        if (!m_bar->isHidden())
            CloseMessageBar();
        return 0;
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
    // What the bar said was about the saved game loaded before.
    if (!m_bar->isHidden())
        CloseMessageBar();
    if (show)
        ShowLoadNotes();
    return 0;
}

QString CKarvathEditView::changedValuesText(const std::array<uint8_t, savegame::kAttributeCount> &before,
                                            const std::array<uint8_t, savegame::kAttributeCount> &after)
{
    QStringList changed;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        if (before[size_t(row)] != after[size_t(row)]) {
            changed.append(tr("%1 %2 \u2192 %3")
                               .arg(savegame::attributeName(row))
                               .arg(before[size_t(row)])
                               .arg(after[size_t(row)]));
        }
    }
    return changed.join(tr(", "));
}

LRESULT CKarvathEditView::OnSavedGameChanged(WPARAM, LPARAM)
{
    const DiskChange &change = m_pDocument->LastDiskChange();
    const QString values = changedValuesText(change.before, change.after);
    QString text;
    QStringList buttons;
    switch (change.kind) {
    case DiskChange::Reloaded:
        text = values.isEmpty() ? tr("The saved game was changed on disk.")
                                : tr("The saved game was changed on disk: %1.").arg(values);
        if (!change.reason.isEmpty())
            text = change.reason + QLatin1Char('\n') + text;
        break;
    case DiskChange::ChangedUnderEdits:
        text = values.isEmpty()
                   ? tr("The saved game changed on disk. Your changes here are not saved.")
                   : tr("The saved game changed on disk: %1. Your changes here are not saved.").arg(values);
        buttons = QStringList{tr("&Reload"), tr("&Keep My Changes")};
        break;
    case DiskChange::Gone:
        text = tr("The saved game is no longer at its place: %1 was moved or removed. "
                  "The form keeps its values.").arg(change.path);
        break;
    case DiskChange::NotReloaded:
        text = tr("The saved game changed on disk but could not be loaded again. The form keeps its values.\n%1")
                   .arg(change.reason);
        buttons = QStringList{tr("&Reload")};
        break;
    }
    ShowInMessageBar(text, buttons);
    return 0;
}

void CKarvathEditView::ShowInMessageBar(const QString &text, const QStringList &buttons)
{
    // A button that goes away must not take the keyboard with it.
    const bool hadFocus = m_bar->isAncestorOf(QApplication::focusWidget());
    m_bar->showMessage(text, buttons);
    // Tab reaches the bar from the form's last field.
    QWidget *lastField = nullptr;
    for (QWidget *control : m_controls.controls()) {
        if (qobject_cast<QLineEdit *>(control) && (control->focusPolicy() & Qt::TabFocus))
            lastField = control;
    }
    if (lastField)
        m_bar->followInTabOrder(lastField);
    PlaceMessageBar();
    if (hadFocus && !m_bar->isAncestorOf(QApplication::focusWidget()))
        ReturnFocusFromBar();
}

void CKarvathEditView::ShowLoadNotes()
{
    // What the user should know of the saved game just loaded, before a
    // Save surprises them.
    QStringList notes;
    if (m_pDocument->IsReadOnlyGame())
        notes << tr("This saved game is read-only: Save writes a copy of it, under a name you choose.");
    const savegame::SavedGameRecord &record = m_pDocument->Record();
    QStringList disagreeing;
    // Whether only the tree file's copies differ from a variables file that
    // agrees with itself: what a save cut short by a power failure leaves
    // when its note was lost, and what Save finishes.
    bool treeAlone = true;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const savegame::AttributeCopies copies = record.copies(savegame::kAttributes[size_t(row)]);
        if (savegame::copiesAgree(copies, m_pDocument->IsTreeOpen()))
            continue;
        disagreeing << savegame::attributeName(row);
        treeAlone = treeAlone && savegame::copiesAgree(copies, false) && copies[2] && copies[3];
    }
    if (!disagreeing.isEmpty() && treeAlone) {
        notes << tr("The tree file does not agree with the variables file on %1; the form shows the variables file's "
                    "values. Save makes them agree.")
                     .arg(disagreeing.join(tr(", ")));
    } else if (!disagreeing.isEmpty()) {
        notes << tr("The copies of %1 in the files do not agree; the form shows the first. Save makes them agree.")
                     .arg(disagreeing.join(tr(", ")));
    }
    if (!notes.isEmpty())
        ShowInMessageBar(notes.join(QLatin1Char('\n')), {});
}

void CKarvathEditView::KeepMyChanges()
{
    // The user's changes are the fields whose text is not the value loaded;
    // every other field takes the value on disk now, so that a Save writes
    // the user's changes over the game's latest save and nothing else.
    std::array<uint8_t, savegame::kAttributeCount> before = m_pDocument->Record().values();
    std::array<QString, savegame::kAttributeCount> typed;
    std::array<bool, savegame::kAttributeCount> changed{};
    for (const CharacterField &field : kCharacterFields) {
        if (!field.attribute)
            continue;
        const auto row = size_t(field.attribute - savegame::kAttributes.data());
        typed[row] = qobject_cast<QLineEdit *>(GetDlgItem(field.edit))->text();
        changed[row] = typed[row] != QString::number(before[row]);
    }
    if (!m_pDocument->ReloadFromDisk())
        return;  // the bar says why, and the fields keep what was typed
    const std::array<uint8_t, savegame::kAttributeCount> after = m_pDocument->Record().values();
    QStringList kept;
    for (const CharacterField &field : kCharacterFields) {
        if (!field.attribute)
            continue;
        const auto row = size_t(field.attribute - savegame::kAttributes.data());
        if (changed[row])
            qobject_cast<QLineEdit *>(GetDlgItem(field.edit))->setText(typed[row]);
    }
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        if (changed[size_t(row)]) {
            kept << tr("%1 %2").arg(savegame::attributeName(row), typed[size_t(row)]);
            before[size_t(row)] = after[size_t(row)];  // not among the values taken from disk
        }
    }
    if (kept.isEmpty()) {
        CloseMessageBar();
        return;
    }
    m_pDocument->SetModifiedFlag(true);
    const QString taken = changedValuesText(before, after);
    const QString text =
        taken.isEmpty()
            ? tr("The saved game was changed on disk. Your changes are kept: %1.").arg(kept.join(tr(", ")))
            : tr("The saved game was changed on disk. Your changes are kept: %1. The other values are as on disk: %2.")
                  .arg(kept.join(tr(", ")), taken);
    ShowInMessageBar(text, {});
}

void CKarvathEditView::OnMessageBarButton(int index)
{
    switch (index) {
    case ReloadButton:
        // A failure shows its own text in the bar.
        if (m_pDocument->ReloadFromDisk())
            CloseMessageBar();
        break;
    case KeepButton:
        KeepMyChanges();
        break;
    default:
        break;
    }
}

void CKarvathEditView::CloseMessageBar()
{
    // The keyboard goes back to the field it came from, not on along the
    // window (where hiding the bar would send it).
    const bool hadFocus = m_bar->isAncestorOf(QApplication::focusWidget());
    m_bar->hide();
    PlaceMessageBar();
    if (hadFocus)
        ReturnFocusFromBar();
}

void CKarvathEditView::ReturnFocusFromBar()
{
    if (QWidget *field = m_barEnteredFrom)
        field->setFocus(Qt::TabFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void CKarvathEditView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (!m_bar->isHidden())
        m_bar->setGeometry(0, 0, width(), m_bar->heightForWidth(width()));
}

void CKarvathEditView::PlaceMessageBar()
{
    QWidget *top = window();
    const bool sized = top == this || top->isMaximized() || top->isFullScreen();
    if (m_bar->isHidden()) {
        setViewportMargins(0, 0, 0, 0);
        // What the bar took is given back, unless the user has sized the
        // window since.
        if (m_nHeightBeforeBar >= 0 && !sized && top->height() == m_nHeightWithBar)
            top->resize(top->width(), m_nHeightBeforeBar);
        m_nHeightBeforeBar = m_nHeightWithBar = -1;
        return;
    }
    const int height = m_bar->hasHeightForWidth() ? m_bar->heightForWidth(width()) : m_bar->sizeHint().height();
    m_bar->setGeometry(0, 0, width(), height);
    m_bar->raise();
    setViewportMargins(0, height, 0, 0);
    if (sized)
        return;
    // The form keeps all its room below the bar: the window grows by what
    // it lacks, measured from the height it had before any bar, so that a
    // bar shown again, or with more to say, never grows it twice.
    if (m_nHeightBeforeBar < 0) {
        m_nHeightBeforeBar = top->height();
        m_nViewHeightBeforeBar = this->height();
    }
    const int wanted = m_nHeightBeforeBar + std::max(0, formExtent().height() + height - m_nViewHeightBeforeBar);
    if (wanted != top->height())
        top->resize(top->width(), wanted);
    m_nHeightWithBar = top->height();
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
    // Sized to the form anew: a bar shown now takes the form's room until
    // it is placed again.
    m_nHeightBeforeBar = m_nHeightWithBar = -1;
    if (shrinkOnly)
        wanted = wanted.boundedTo(client);
    if (wanted != client)
        top->resize(top->size() + (wanted - client));
}
