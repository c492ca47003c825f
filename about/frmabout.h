// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's name, its one-line description, its version and licence, and the
// link to the maker's page.

#include "about/about.h"

#include <QDialog>

class ShellHub;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(ShellHub& shell);

    QGroupBox* frame() { return m_frame; }
    QLabel* label() { return m_label; }
    QLabel* licence() { return m_licence; }
    QPushButton* httpButton() { return m_http; }
    QPushButton* doneButton() { return m_done; }

private:
    void onDone();

    ShellHub& m_shell;
    QGroupBox* m_frame = nullptr;
    QLabel* m_label = nullptr;
    QLabel* m_licence = nullptr;
    QPushButton* m_http = nullptr;
    QPushButton* m_done = nullptr;
};
