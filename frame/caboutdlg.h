#pragma once

#include <QDialog>

// The About box: the application's icon, its name and version, one line on
// what it does, and the default OK button, laid out from the IDD_ABOUTBOX
// control table in dialog units of its own font. OK and Enter end it with
// Accepted, Escape and the close box with Rejected. With a parent it opens
// centred over it. It keeps nothing between showings.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);
};
