#pragma once

#include "framework/document.h"
#include "framework/gui/controltable.h"
#include "res/resource.h"
#include "savegame/savedgamerecord.h"

#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>

class CKarvathEditDoc;
class FormExchange;
class MessageBar;

// The character form: the name and the eight attributes of the loaded saved
// game, laid out from the IDD_CHARACTER_FORM template and scrolled when the
// window is smaller than the form.
//
// Data flow: the document's bytes -> members -> fields when the document
// changes (OnUpdate) and at the initial update; fields -> members -> the
// document's bytes when the document saves (OnCommitFields), and only when
// all eight attributes pass their check. Drawing never refills the fields, so
// what the user typed stays until it is saved or another saved game is
// loaded. Typing into an attribute field marks the document modified; the
// name is shown only and never written back.
//
// The fields stay hidden until the document has loaded a saved game
// (WM_SHOW_FIELDS).
//
// Above the form, a message bar tells what the document's watch found on
// disk (WM_SAVED_GAME_CHANGED): a change loaded, with what the game changed;
// a change not loaded because of unsaved changes, with Reload (the document
// loads the files, the user's changes go) and Keep My Changes (the fields
// the user changed keep their text, the others take the values on disk, so
// Save writes the user's changes over the latest save); a file gone from its
// place; a change that could not be loaded, and why. After a load it tells
// of a read-only saved game and of copies that disagree. The next load and
// the user's own save (WM_SAVED_GAME_WRITTEN) close it. While it shows, the
// window grows by what the form lacks below it, once, and gives that back
// when it closes.
class CKarvathEditView : public QScrollArea, public DocumentView
{
    Q_OBJECT

public:
    // Registers itself as the document's view; the document must outlive it.
    explicit CKarvathEditView(CKarvathEditDoc *doc, QWidget *parent = nullptr);
    ~CKarvathEditView() override;

    CKarvathEditDoc *GetDocument() const { return m_pDocument; }

    // Shows the members in the fields as they stand (the document refills
    // them whenever its bytes change), then sizes the top-level window so
    // that the view's client area is exactly the form, keeping the window's
    // top-left corner.
    void OnInitialUpdate();
    // The form's size in pixels, as laid out from the template with its font.
    QSize formExtent() const { return m_controls.extent(); }

    // WM_SHOW_FIELDS: wParam 1 shows all 18 controls, any other value hides
    // them. Returns 0.
    LRESULT OnShowFields(WPARAM wParam, LPARAM lParam);
    // WM_COMMIT_FIELDS: takes the eight attributes from their fields and, when
    // all pass, writes each into its four copies in the document's buffers.
    // Returns 0 when stored, 1 when a field failed (the user has been told,
    // and the focus is on that field); the buffers are then unchanged.
    LRESULT OnCommitFields(WPARAM wParam, LPARAM lParam);
    // WM_SAVED_GAME_CHANGED: shows the bar for the document's
    // LastDiskChange(), in place of what it showed. Returns 0.
    LRESULT OnSavedGameChanged(WPARAM wParam, LPARAM lParam);
    // The bar above the form; hidden while it has nothing to say.
    MessageBar *messageBar() const { return m_bar; }
    // "Strength 55 → 57, Luck 40 → 41": the attributes that differ between
    // `before` and `after`, in the form's order from top to bottom.
    static QString changedValuesText(const std::array<uint8_t, savegame::kAttributeCount> &before,
                                     const std::array<uint8_t, savegame::kAttributeCount> &after);
    // Refills the members and the fields from the document's bytes.
    void OnUpdate() override;
    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;

    // The control with `id` (an edit or its label), or nullptr.
    QWidget *GetDlgItem(int id) const { return m_controls.item(id); }

    // The form's members, in the order the exchange visits them.
    quint32 m_nAgility = 0;
    QString m_strName;
    quint32 m_nEndurance = 0;
    quint32 m_nIntegrity = 0;
    quint32 m_nLuck = 0;
    quint32 m_nPersonality = 0;
    quint32 m_nSpeed = 0;
    quint32 m_nStrength = 0;
    quint32 m_nWillPower = 0;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Given the focus (the frame passes its own on), the view hands it to
    // the field that had it last, else to the first field that can take it.
    void focusInEvent(QFocusEvent *event) override;
    void DoDataExchange(FormExchange &dx);
    // Runs the exchange in one direction; false when a field failed.
    bool UpdateData(bool saveAndValidate);

private:
    // Grows or shrinks the top-level window so that the view's size becomes
    // the form's extent; with `shrinkOnly`, only in the dimensions where the
    // view is larger than the form.
    void ResizeParentToFit(bool shrinkOnly);
    // Screen readers read the form's controls in their order among the
    // form's children: each field's label, then the field, the fields in
    // tab order (top to bottom). The template's order (all edits, then the
    // labels, the first on top) would have them read the other way round.
    // No two controls overlap, so the drawing is the same.
    void ReadFieldsInTabOrder();
    // The name's field is disabled (it cannot be edited and Tab skips it),
    // but it shows data: its text is drawn in the palette's normal text
    // colour, not the faint one of disabled controls. Again whenever the
    // palette changes.
    void ShowNameReadably();

    // Places the bar above the form and keeps the form's room beneath it,
    // growing the window by what the bar takes (and giving that back once
    // it hides) unless the user has sized the window for themself.
    void PlaceMessageBar();
    void OnMessageBarButton(int index);
    void CloseMessageBar();
    // Shows `text` with `buttons` in the bar, in place of what it showed.
    void ShowInMessageBar(const QString &text, const QStringList &buttons);
    // The keyboard goes back to the field it left for the bar.
    void ReturnFocusFromBar();
    // After a load: a read-only saved game, and attributes whose copies in
    // the files disagree, are told in the bar.
    void ShowLoadNotes();
    // Keep My Changes: the fields the user changed keep their text, every
    // other one takes the value on disk (the files are loaded again), and
    // the bar says which.
    void KeepMyChanges();

    CKarvathEditDoc *m_pDocument;
    QWidget *m_form;
    ControlTable m_controls;
    MessageBar *m_bar;
    // The window's height, and the view's, before the bar grew the window
    // (-1 while it has not), and the height it grew it to.
    int m_nHeightBeforeBar = -1;
    int m_nViewHeightBeforeBar = -1;
    int m_nHeightWithBar = -1;
    // The field the keyboard left for the bar, and goes back to.
    QPointer<QWidget> m_barEnteredFrom;
};

// One field of the character form: its edit and its label, the view's member
// behind it and, for an attribute, where the attribute lies in the files.
struct CharacterField {
    res::ControlId edit;
    res::ControlId label;
    quint32 CKarvathEditView::*number;      // an attribute's member, or null
    QString CKarvathEditView::*text;        // the name's member, or null
    const savegame::Attribute *attribute;   // null for the name
};

// The form's fields in exchange order, which is the members' order and not
// the screen's: the one table the exchange, the refresh from the document,
// the commit into it and the showing of the fields walk.
inline constexpr CharacterField kCharacterFields[] = {
    {res::IDC_AGILITY, res::IDC_AGILITY_LABEL, &CKarvathEditView::m_nAgility, nullptr,
     &savegame::kAttributes[savegame::Agility]},
    {res::IDC_NAME, res::IDC_NAME_LABEL, nullptr, &CKarvathEditView::m_strName, nullptr},
    {res::IDC_ENDURANCE, res::IDC_ENDURANCE_LABEL, &CKarvathEditView::m_nEndurance, nullptr,
     &savegame::kAttributes[savegame::Endurance]},
    {res::IDC_INTEGRITY, res::IDC_INTEGRITY_LABEL, &CKarvathEditView::m_nIntegrity, nullptr,
     &savegame::kAttributes[savegame::Integrity]},
    {res::IDC_LUCK, res::IDC_LUCK_LABEL, &CKarvathEditView::m_nLuck, nullptr, &savegame::kAttributes[savegame::Luck]},
    {res::IDC_PERSONALITY, res::IDC_PERSONALITY_LABEL, &CKarvathEditView::m_nPersonality, nullptr,
     &savegame::kAttributes[savegame::Personality]},
    {res::IDC_SPEED, res::IDC_SPEED_LABEL, &CKarvathEditView::m_nSpeed, nullptr, &savegame::kAttributes[savegame::Speed]},
    {res::IDC_STRENGTH, res::IDC_STRENGTH_LABEL, &CKarvathEditView::m_nStrength, nullptr,
     &savegame::kAttributes[savegame::Strength]},
    {res::IDC_WILLPOWER, res::IDC_WILLPOWER_LABEL, &CKarvathEditView::m_nWillPower, nullptr,
     &savegame::kAttributes[savegame::WillPower]},
};
