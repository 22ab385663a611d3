/*
 * Lays out the About box from the res::kAboutBox control table and connects its OK button to
 * accept, so that OK ends the dialog with Accepted.
 */
#include "caboutdlg.h"

#include "framework/gui/controltable.h"
#include "res/aboutbox.h"

#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    ControlTable table;
    table.create(res::kAboutBox, this);
    connect(table.item<QPushButton>(res::IDOK), &QPushButton::clicked, this, &QDialog::accept);
}
