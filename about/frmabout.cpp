// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/frmabout.h"

#include "model/pixmaps.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

FrmAbout::FrmAbout(ShellHub& shell) : QDialog(nullptr), m_shell(shell) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Vakto"));
    setWindowIcon(shell.pixmaps().icon(QStringLiteral("about")));
    // Fixed size, no help button; a title-bar close destroys the box and the next About makes a new one.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(304, 139);

    m_frame = new QGroupBox(QStringLiteral("Vakto"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(16, 8, 273, 81);

    m_label = new QLabel(tr("Analog clock, timer, alarm, time intervals announcer, punch clock."), m_frame);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(24, 24, 233, 25);
    m_label->setWordWrap(true);
    // Two wrapped lines must fit the label's 25 pixels.
    QFont small = m_label->font();
    small.setPixelSize(11);
    m_label->setFont(small);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created after the frame, so it lies above the frame's lower edge, which it straddles.
    // The page is a file address, longer than the button: elided in the middle, never cut mid-letter,
    // the whole address in the tooltip.
    const QString address = MakerAddress(shell.vakto());
    m_http = new QPushButton(this);
    m_http->setObjectName(QStringLiteral("cmdHTTP"));
    m_http->setGeometry(56, 72, 185, 25);
    m_http->setText(address);
    const int margins = m_http->sizeHint().width() - m_http->fontMetrics().horizontalAdvance(address);
    m_http->setText(m_http->fontMetrics().elidedText(address, Qt::ElideMiddle, m_http->width() - margins));
    m_http->setToolTip(address);

    // The version and the licence, in the frame's free line between the description and cmdHTTP;
    // made after cmdHTTP, so it follows the elements above in the focus chain.
    m_licence = new QLabel(tr("Version %1 · GNU GPL 3 or later").arg(QLatin1String(ProgramVersion)), m_frame);
    m_licence->setObjectName(QStringLiteral("lblLicence"));
    m_licence->setGeometry(24, 50, 233, 14);
    m_licence->setFont(small);
    m_licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_licence->setToolTip(tr("Vakto is free software: you can redistribute it and/or modify it under the terms of the "
                             "GNU General Public License, version 3 or any later version."));

    m_done = new QPushButton(tr("Done"), this);
    m_done->setObjectName(QStringLiteral("cmdDone"));
    m_done->setGeometry(56, 96, 185, 25);
    m_done->setDefault(true);

    // Done comes first in the tab order, so it has the focus when the box opens.
    setTabOrder(m_done, m_frame);
    setTabOrder(m_frame, m_label);
    setTabOrder(m_label, m_http);
    m_done->setFocus();

    connect(m_http, &QPushButton::clicked, this, [this] {
        OpenMakerPage(m_shell.vakto(), false);
        m_shell.sync();
    });
    connect(m_done, &QPushButton::clicked, this, &FrmAbout::onDone);
}

void FrmAbout::onDone() {
    hide();
    // Only the visibility changes: a main window hidden minimised comes back minimised.
    m_shell.vakto().ports.window.show();
    m_shell.sync();
}
