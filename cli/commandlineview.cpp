#include "commandlineview.h"

#include "savegame/attributenames.h"
#include "console.h"

#include "framework/dataexchange.h"
#include "framework/strings.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/messages.h"

#include <QCoreApplication>

CommandLineView::CommandLineView(CKarvathEditDoc &doc, AppHost &host)
    : m_doc(doc)
    , m_host(host)
{
    m_doc.SetView(this);
}

CommandLineView::~CommandLineView()
{
    if (m_doc.GetView() == this)
        m_doc.SetView(nullptr);
}

LRESULT CommandLineView::WindowProc(unsigned message, WPARAM, LPARAM)
{
    return message == WM_COMMIT_FIELDS ? OnCommitFields() : 0;
}

LRESULT CommandLineView::OnCommitFields()
{
    std::array<quint32, savegame::kAttributeCount> values{};
    m_refused = false;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const savegame::Attribute &a = savegame::kAttributes[size_t(row)];
        const std::optional<QString> &given = m_texts[size_t(row)];
        // What the form shows for a saved byte: taken as signed and widened,
        // so a byte over 127 reads as a number near 4294967295.
        const quint32 shown = quint32(qint32(qint8(m_doc.Record().value(a))));
        const std::optional<quint32> taken = dataexchange::takeUnsigned(given ? *given : QString::number(shown));
        QString message;
        // The window's field takes no more than this; the rules below would
        // read only its start and drop the rest unseen.
        if (given && given->size() > dataexchange::kMaxFieldChars)
            message = QCoreApplication::translate("KarvathSave", "'%1' is longer than the %2 characters a field takes.")
                          .arg(cli::printable(*given))
                          .arg(dataexchange::kMaxFieldChars);
        else if (!taken)
            message = framework::loadString(framework::IDS_PARSE_UINT);
        else if (*taken > kMaxValue)  // unsigned: only the upper bound can fail
            message = framework::loadString(framework::IDS_PARSE_UINT_RANGE).arg(kMinValue).arg(kMaxValue);
        if (message.isEmpty()) {
            values[size_t(row)] = *taken;
            continue;
        }
        // The text typed is named with the rule it broke (a long one is named already).
        if (given && given->size() <= dataexchange::kMaxFieldChars)
            message = QCoreApplication::translate("KarvathSave", "'%1' is not taken. %2").arg(cli::printable(*given), message);
        m_refused = true;
        const QString who = given ? savegame::attributeName(row)
                                  : QCoreApplication::translate("KarvathSave", "%1 (%2 in the saved game)")
                                        .arg(savegame::attributeName(row))
                                        .arg(int(m_doc.Record().value(a)));
        m_host.DoMessageBox(who + QStringLiteral(": ") + message, AppHost::Ok, AppHost::IDOK);
    }
    if (m_refused)
        return 1;
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        m_doc.Record().setValue(savegame::kAttributes[size_t(row)], uint8_t(values[size_t(row)]));
    return 0;
}
