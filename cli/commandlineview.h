#pragma once

#include "framework/apphost.h"
#include "framework/document.h"
#include "savegame/attributenames.h"
#include "savegame/savedgamerecord.h"

#include <QString>

#include <array>
#include <optional>

class CKarvathEditDoc;

// The document's view for `karvath-save set`: a form without a window. Its
// fields are the attribute texts given on the command line; an attribute not
// given shows its saved value, as the window's form does after a load.
//
// At save time (WM_COMMIT_FIELDS) every field goes through the form's rules
// (dataexchange::takeUnsigned, then the range 0 to 99) with the form's
// messages; a text longer than the form's field takes (kMaxFieldChars) is
// refused first, since the form could never have held it. Unlike the form it does not stop at the first refused field:
// each one is reported through the host, named, so a script's author sees
// them all at once. Only when all eight pass are they written, each into its
// four copies; otherwise the document's buffers are left untouched and the
// save writes nothing.
class CommandLineView : public DocumentView
{
public:
    CommandLineView(CKarvathEditDoc &doc, AppHost &host);
    ~CommandLineView() override;

    // The text for the attribute at `row` of savegame::kAttributes.
    void setText(int row, const QString &text) { m_texts[size_t(row)] = text; }

    // Whether the last commit refused a value.
    bool commitRefused() const { return m_refused; }

    LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnUpdate() override {}

    static constexpr quint32 kMinValue = savegame::kMinAttributeValue;
    static constexpr quint32 kMaxValue = savegame::kMaxAttributeValue;

private:
    LRESULT OnCommitFields();

    CKarvathEditDoc &m_doc;
    AppHost &m_host;
    std::array<std::optional<QString>, savegame::kAttributeCount> m_texts;
    bool m_refused = false;
};
