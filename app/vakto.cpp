// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/vakto.h"

#include "about/about.h"
#include "alarm/alarmsetting.h"
#include "alarm/alarmstate.h"
#include "alarm/announcer.h"
#include "app/access.h"
#include "app/mainwindow.h"
#include "punch/ledger.h"
#include "punch/punch.h"

// Sets up the core's state once: the data folder starts as the program folder, with the ledger
// file vakto.dat beside it. Then the window models are built, tray messages are routed to
// OnMainMouseMove, the alarm, announcer, punch and about handlers are installed, and the access
// model is built last.
Vakto::Vakto(Ports p, QString programFolder) : ports(p) {
    app.programFolder = std::move(programFolder);
    app.dataFolder = app.programFolder;
    app.ledgerPath = app.programFolder + QStringLiteral("/vakto.dat");
    BuildMainModel(*this);
    BuildDepotMenu(depot);
    tray.onMessage = OnMainMouseMove;
    BuildAlarmWindowModel(alarmWin);
    InstallAlarmSettingHandlers(*this);
    InstallAnnouncerHandlers(*this);
    InstallPunchHandlers(*this);
    InstallAboutHandlers(*this);
    BuildAccessModel(*this);
}
