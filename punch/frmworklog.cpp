// SPDX-License-Identifier: GPL-3.0-or-later
#include "punch/frmworklog.h"

#include "model/pixmaps.h"
#include "model/vakto.h"
#include "punch/worklog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The skin's palette: navy body, raised panels, dark insets, pale text, cyan accent and focus.
const char* const StyleSheet = R"(
FrmWorkLog, QDialog, QMessageBox { background: #1B2A44; color: rgb(164,212,255);
    font-family: "DejaVu Sans"; font-size: 12px; }
QLabel { color: rgb(164,212,255); background: transparent; }
QLabel#range { font-size: 14px; font-weight: bold; }
QTableWidget { background: #121C30; alternate-background-color: #17243D; color: rgb(164,212,255);
    gridline-color: #2A3E63; border: 1px solid #3A5482; selection-background-color: rgb(40,190,230);
    selection-color: #121C30; }
QTableWidget#week { selection-background-color: #2C4A78; selection-color: rgb(220,240,255); }
QTableWidget:focus { border: 1px solid rgb(40,190,230); }
QHeaderView::section { background: rgb(41,59,93); color: rgb(164,212,255); border: none;
    border-right: 1px solid #1B2A44; border-bottom: 1px solid #1B2A44; padding: 3px 6px; font-weight: bold; }
QTableCornerButton::section { background: rgb(41,59,93); border: none; }
QPushButton { background: rgb(41,59,93); color: rgb(164,212,255); border: 1px solid #3A5482;
    border-right-color: #0E1626; border-bottom-color: #0E1626; border-radius: 3px; padding: 4px 10px;
    font-weight: bold; }
QPushButton:hover { background: #33507F; border-color: rgb(40,190,230); }
QPushButton:pressed, QPushButton:checked { background: #121C30; border-color: rgb(40,190,230);
    color: rgb(40,190,230); }
QPushButton:focus { border: 2px solid rgb(40,190,230); padding: 3px 9px; }
QPushButton:disabled { color: #5A6F90; border-color: #2A3E63; }
QComboBox, QDateEdit, QDateTimeEdit { background: #121C30; color: rgb(164,212,255); border: 1px solid #3A5482;
    border-radius: 3px; padding: 2px 6px; selection-background-color: rgb(40,190,230);
    selection-color: #121C30; }
QComboBox:focus, QDateEdit:focus, QDateTimeEdit:focus { border: 1px solid rgb(40,190,230); }
QComboBox QAbstractItemView { background: #121C30; color: rgb(164,212,255);
    selection-background-color: rgb(40,190,230); selection-color: #121C30; }
QScrollBar:vertical { background: #121C30; width: 12px; margin: 0; border: none; }
QScrollBar:horizontal { background: #121C30; height: 12px; margin: 0; border: none; }
QScrollBar::handle { background: rgb(41,59,93); border: 1px solid #3A5482; border-radius: 3px; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

// Formats minutes as hours and two-digit minutes, with the sign in front: 75 gives "1:15", -75
// gives "-1:15", 605 gives "10:05".
QString Hours(int minutes) {
    const int m = minutes < 0 ? -minutes : minutes;
    return QStringLiteral("%1%2:%3").arg(minutes < 0 ? "-" : "").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

QString ProjectLabel(const Vakto& v, int k) {
    const auto& p = v.punch.projects;
    // k counts from 1: a listed project gives its number, a space and its name; any number outside
    // the list gives the number alone.
    return k >= 1 && k <= int(p.size()) ? QStringLiteral("%1 %2").arg(k).arg(p[std::size_t(k - 1)].name)
                                        : QString::number(k);
}

// Capped at 12, the number of colours and of per-day slots the grid and the chart hold.
int ProjectCount(const Vakto& v) {
    return std::min<int>(12, int(v.punch.projects.size()));
}

QIcon Swatch(int project) {
    // Painted at twice the size, so that it is as sharp on a screen scaled by 2.
    QPixmap pm(24, 24);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x12, 0x1C, 0x30), 1));
    p.setBrush(ProjectColour(project));
    // The offset of half a unit keeps the whole outline, one unit wide and centred on the
    // rectangle's edge, inside the 12-unit icon.
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 11), 2, 2);
    return QIcon(pm);
}

QTableWidgetItem* Cell(const QString& text, bool bold = false) {
    auto* item = new QTableWidgetItem(text);
    // Read-only cells: enabled and selectable but never editable, right-aligned like numbers; the
    // table that receives one through setItem owns it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    return item;
}

} // namespace

QColor ProjectColour(int project) {
    static const QColor colours[12] = {
        QColor(40, 190, 230),  QColor(91, 140, 255), QColor(155, 123, 255), QColor(224, 112, 208),
        QColor(255, 111, 125), QColor(255, 159, 90), QColor(242, 211, 91),  QColor(168, 224, 95),
        QColor(79, 209, 139),  QColor(47, 181, 165), QColor(143, 179, 217), QColor(217, 230, 242),
    };
    // Out-of-range numbers take the nearest end of the table: 0 gets the first colour, 15 the
    // twelfth.
    return colours[std::clamp(project, 1, 12) - 1];
}

// ---- chart -------------------------------------------------------------------------------------

WorkChart::WorkChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chart"));
    // StrongFocus lets Tab and a click give the chart focus; paintEvent then draws a cyan frame.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(140);
    setAccessibleName(tr("Hours by day, stacked by project"));
}

// Takes minutes by day and by project index 0 to 11, one label per day and one name per project;
// besides repainting, it makes a sentence per day for the tooltip and accessible description, e.g.
// with names "1 A" and "2 B": "Mon 3: 2:30 in all (1 A 2:00, 2 B 0:30)".
void WorkChart::setData(std::vector<std::array<int, 12>> minutes, QStringList labels, QStringList names) {
    m_minutes = std::move(minutes);
    m_labels = std::move(labels);
    m_names = std::move(names);
    QStringList days;
    for (std::size_t d = 0; d < m_minutes.size(); ++d) {
        QStringList parts;
        int total = 0;
        for (int k = 0; k < 12; ++k) {
            // Projects with no minutes that day are left out of the sentence; a day with none at
            // all reads "nothing".
            if (m_minutes[d][std::size_t(k)] == 0) continue;
            total += m_minutes[d][std::size_t(k)];
            parts << tr("%1 %2").arg(m_names.value(k), Hours(m_minutes[d][std::size_t(k)]));
        }
        const QString label = m_labels.value(int(d));
        days << (total == 0 ? tr("%1: nothing").arg(label)
                            : tr("%1: %2 in all (%3)").arg(label, Hours(total), parts.join(QStringLiteral(", "))));
    }
    m_text = days.join(QStringLiteral("; "));
    setAccessibleDescription(m_text);
    setToolTip(m_text);
    update();
}

void WorkChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x12, 0x1C, 0x30));
    p.setPen(QColor(0x3A, 0x54, 0x82));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        p.setPen(QPen(QColor(40, 190, 230), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    const int days = int(m_minutes.size());
    if (days == 0) return;
    // The scale fits the largest day, counting negative minutes as zero; starting at 60 gives an
    // empty range a one-hour scale and keeps perMinute from dividing by zero.
    int most = 60;
    for (const auto& day : m_minutes) {
        int total = 0;
        for (int m : day)
            total += std::max(m, 0);
        most = std::max(most, total);
    }
    // Whole hours on the scale, a line every hour up to 8, every 2 or more hours beyond.
    const int hours = (most + 59) / 60;
    // Worked through: a busiest day of 605 minutes gives 11 hours, step 2 and a top of 12; 1500
    // minutes gives 25 hours, step (25+7)/8 = 4 and a top of 28.
    const int stepHours = hours <= 8 ? 1 : hours <= 16 ? 2 : (hours + 7) / 8;
    const int top = (hours + stepHours - 1) / stepHours * stepHours;
    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);
    const QFontMetrics fm(f);
    // The left margin fits the widest scale label, that of the top hour, plus a 10-pixel gap.
    const int left = fm.horizontalAdvance(tr("%1h").arg(top)) + 10;
    // The bottom margin keeps one line of text for the day labels.
    const int bottom = height() - fm.height() - 8;
    const int plotTop = 10;
    const int plotWidth = width() - left - 10;
    // Pixels per minute, so that top hours fill the plot from plotTop down to bottom.
    const double perMinute = double(bottom - plotTop) / (top * 60);
    // Without antialiasing the 1-pixel grid lines and bar edges fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int h = 0; h <= top; h += stepHours) {
        const int y = bottom - int(h * 60 * perMinute);
        p.setPen(h == 0 ? QColor(0x3A, 0x54, 0x82) : QColor(0x22, 0x33, 0x55));
        p.drawLine(left, y, left + plotWidth, y);
        p.setPen(QColor(164, 212, 255));
        p.drawText(QRect(0, y - fm.height() / 2, left - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   tr("%1h").arg(h));
    }
    // Each day gets an equal slot; its bar takes 60% of it, centred, and never less than 3 pixels:
    // 7 days over 700 pixels give slots of 100 and bars of 60.
    const double slot = double(plotWidth) / days;
    const int barWidth = std::max(3, int(slot * 0.6));
    for (int d = 0; d < days; ++d) {
        const int x = left + int(slot * d + (slot - barWidth) / 2);
        int y = bottom;
        for (int k = 0; k < 12; ++k) {
            const int m = std::max(m_minutes[std::size_t(d)][std::size_t(k)], 0);
            if (m == 0) continue;
            // Segments stack upward in project order, each rounded to whole pixels and at least 1
            // pixel high so that a few minutes still show; the rounding can make a bar's height
            // differ slightly from its total.
            const int hgt = std::max(1, int(m * perMinute + 0.5));
            p.fillRect(QRect(x, y - hgt, barWidth, hgt), ProjectColour(k + 1));
            y -= hgt;
        }
        // Day labels: all of a week, every few of a month.
        const int every = days > 10 ? 3 : 1;
        if (d % every == 0) {
            p.setPen(QColor(164, 212, 255));
            // With more than 10 days only every third label shows, and just its last word, the day
            // number ("Tue 14" becomes "14"); the text box reaches 20 pixels past the slot on each
            // side so a centred label is not clipped.
            p.drawText(QRect(left + int(slot * d) - 20, bottom + 4, int(slot) + 40, fm.height()), Qt::AlignHCenter,
                       days > 10 ? m_labels.value(d).section(QLatin1Char(' '), -1) : m_labels.value(d));
        }
    }
}

// ---- dialogs -----------------------------------------------------------------------------------

SessionDialog::SessionDialog(QWidget* parent, const Vakto& v, const WorkSession& s, const QString& title)
    : QDialog(parent), m_original(s) {
    setWindowTitle(title);
    setObjectName(QStringLiteral("sessionDialog"));
    auto* form = new QFormLayout(this);
    // The editors show the stored UTC seconds in the system's local time; the session's stored
    // offsets are not used for display.
    m_start = new QDateTimeEdit(QDateTime::fromSecsSinceEpoch(s.startUtc), this);
    m_end = new QDateTimeEdit(QDateTime::fromSecsSinceEpoch(s.endUtc), this);
    for (QDateTimeEdit* e : {m_start, m_end}) {
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
        e->setCalendarPopup(true);
    }
    m_project = new QComboBox(this);
    for (int k = 1; k <= ProjectCount(v); ++k)
        m_project->addItem(Swatch(k), ProjectLabel(v, k), k);
    // findData gives -1 for a project that is not listed (none, or beyond the first 12), and the
    // first project is chosen instead.
    m_project->setCurrentIndex(std::max(0, m_project->findData(s.project)));
    form->addRow(tr("&Start:"), m_start);
    form->addRow(tr("&End:"), m_end);
    form->addRow(tr("&Project:"), m_project);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

WorkSession SessionDialog::session() const {
    // Starting from the original carries every field the dialog does not show, such as the name
    // and the minutes, over unchanged here.
    WorkSession s = m_original;
    // A time left as it was keeps its seconds (the editor shows minutes only).
    const auto take = [](const QDateTimeEdit* e, std::int64_t* utc, std::int32_t* offset) {
        const QDateTime t = e->dateTime();
        // Unchanged means the same minute since the epoch and the same minute of the hour; then
        // utc and offset stay. A changed time loses its seconds: 09:00:42 left alone stays
        // 09:00:42, moved to 09:15 it becomes 09:15:00, with the offset of that new moment.
        if (t.toSecsSinceEpoch() / 60 == *utc / 60 &&
            QDateTime::fromSecsSinceEpoch(*utc).time().minute() == t.time().minute())
            return;
        *utc = t.toSecsSinceEpoch() - t.time().second();
        *offset = t.offsetFromUtc();
    };
    take(m_start, &s.startUtc, &s.startOffset);
    take(m_end, &s.endUtc, &s.endOffset);
    // The item data holds the 1-based project number, not the row.
    s.project = m_project->currentData().toInt();
    return s;
}

ExportDialog::ExportDialog(QWidget* parent, QDate first, QDate last) : QDialog(parent) {
    setWindowTitle(tr("Export the work log"));
    setObjectName(QStringLiteral("exportDialog"));
    auto* form = new QFormLayout(this);
    m_first = new QDateEdit(first, this);
    m_last = new QDateEdit(last, this);
    for (QDateEdit* e : {m_first, m_last}) {
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setCalendarPopup(true);
    }
    m_kind = new QComboBox(this);
    m_kind->addItem(tr("One row per session"));
    m_kind->addItem(tr("Totals per project"));
    form->addRow(tr("&From:"), m_first);
    form->addRow(tr("&To:"), m_last);
    form->addRow(tr("&Rows:"), m_kind);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Save as…"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// first and last order the two editors' dates, so a From after To still gives a forward range.
QDate ExportDialog::first() const {
    return std::min(m_first->date(), m_last->date());
}
QDate ExportDialog::last() const {
    return std::max(m_first->date(), m_last->date());
}
// Index 1 is "Totals per project", the second item added.
bool ExportDialog::totals() const {
    return m_kind->currentIndex() == 1;
}

// ---- the window --------------------------------------------------------------------------------

FrmWorkLog::FrmWorkLog(ShellHub& shell) : QWidget(nullptr), m_shell(shell), m_v(shell.vakto()) {
    setObjectName(QStringLiteral("frmWorkLog"));
    setWindowTitle(tr("Vakto work log"));
    setWindowIcon(shell.pixmaps().icon(QStringLiteral("about")));
    setStyleSheet(QString::fromLatin1(StyleSheet));
    // Room for twelve projects and the total without scrolling, within the screen's free area.
    // The window manager's frame comes on top (a title bar of about 30 pixels): on a screen 768
    // pixels high the buttons at the bottom would otherwise fall off it.
    const QRect free = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 800);
    resize(std::min(800, free.width()), std::min(800, free.height() - 40));

    auto* top = new QHBoxLayout;
    m_prev = new QPushButton(tr("◀ &Previous"), this);
    m_range = new QLabel(this);
    m_range->setObjectName(QStringLiteral("range"));
    m_range->setAlignment(Qt::AlignCenter);
    m_next = new QPushButton(tr("&Next ▶"), this);
    m_today = new QPushButton(tr("&Today"), this);
    m_week = new QPushButton(tr("&Week"), this);
    m_monthButton = new QPushButton(tr("&Month"), this);
    // Both buttons are checkable to show the current view; setMonthView sets both every time,
    // keeping exactly one checked.
    for (QPushButton* b : {m_week, m_monthButton})
        b->setCheckable(true);
    m_week->setChecked(true);
    top->addWidget(m_prev);
    top->addWidget(m_range, 1);
    top->addWidget(m_next);
    top->addSpacing(12);
    top->addWidget(m_today);
    top->addSpacing(12);
    top->addWidget(m_week);
    top->addWidget(m_monthButton);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("week"));
    m_table->setAccessibleName(tr("Hours by project and day"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A day is chosen as a whole column: its sessions are listed below.
    m_table->setSelectionBehavior(QAbstractItemView::SelectColumns);
    // No vertical scroll bar: fillTable sets the table's height from its rows.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setAlternatingRowColors(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_chart = new WorkChart(this);

    m_dayLabel = new QLabel(this);
    m_sessions = new QTableWidget(0, 4, this);
    m_sessions->setObjectName(QStringLiteral("sessions"));
    m_sessions->setHorizontalHeaderLabels({tr("Start"), tr("End"), tr("Minutes"), tr("Project")});
    m_sessions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sessions->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sessions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sessions->verticalHeader()->hide();
    m_sessions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_sessions->horizontalHeader()->setStretchLastSection(true);
    m_dayLabel->setBuddy(m_sessions);

    auto* bottom = new QHBoxLayout;
    m_add = new QPushButton(tr("&Add…"), this);
    m_edit = new QPushButton(tr("&Edit…"), this);
    m_delete = new QPushButton(tr("&Delete"), this);
    m_export = new QPushButton(tr("E&xport…"), this);
    m_close = new QPushButton(tr("&Close"), this);
    bottom->addWidget(m_add);
    bottom->addWidget(m_edit);
    bottom->addWidget(m_delete);
    bottom->addStretch(1);
    bottom->addWidget(m_export);
    bottom->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 10); // first to grow, up to all its rows
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_dayLabel);
    layout->addWidget(m_sessions, 1);
    layout->addLayout(bottom);

    connect(m_prev, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_today, &QPushButton::clicked, this, [this] { step(0); });
    connect(m_week, &QPushButton::clicked, this, [this] { setMonthView(false); });
    connect(m_monthButton, &QPushButton::clicked, this, [this] { setMonthView(true); });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        // The Total column, at index m_days, and a cleared current cell (column -1) choose no day.
        if (column >= 0 && column < m_days) selectDay(m_first.addDays(column));
    });
    // Edit and Delete are enabled only while a session row is selected.
    connect(m_sessions, &QTableWidget::itemSelectionChanged, this, [this] {
        m_edit->setEnabled(chosenSession() >= 0);
        m_delete->setEnabled(chosenSession() >= 0);
    });
    connect(m_sessions, &QTableWidget::cellActivated, this, [this] { editSession(); });
    connect(m_add, &QPushButton::clicked, this, &FrmWorkLog::addSession);
    connect(m_edit, &QPushButton::clicked, this, &FrmWorkLog::editSession);
    connect(m_delete, &QPushButton::clicked, this, &FrmWorkLog::deleteSession);
    connect(m_export, &QPushButton::clicked, this, &FrmWorkLog::exportCsv);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // As a widget shortcut, Delete acts only while the sessions table has focus, leaving the key
    // to other widgets elsewhere.
    auto* del = new QShortcut(QKeySequence::Delete, m_sessions, nullptr, nullptr, Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &FrmWorkLog::deleteSession);
    // Sets m_day to today and builds the week view, filling every widget before the window is
    // shown.
    showCurrentWeek();
}

QDate FrmWorkLog::today() const {
    // The date comes from the clock in m_v's ports rather than straight from the system.
    return m_v.ports.clock.now().date();
}

void FrmWorkLog::showCurrentWeek() {
    m_day = today();
    setMonthView(false);
}

// step(0) returns to today; otherwise it moves a month or a week from the shown range's first day,
// so m_day lands on the 1st of a month or on the week's first day and stays in the new range.
void FrmWorkLog::step(int direction) {
    if (direction == 0)
        m_day = today();
    else if (m_month)
        m_day = m_first.addMonths(direction);
    else
        m_day = m_first.addDays(7 * direction);
    setMonthView(m_month);
}

void FrmWorkLog::setMonthView(bool month) {
    m_month = month;
    m_week->setChecked(!month);
    m_monthButton->setChecked(month);
    // The week starts on the locale's first day (Monday in most of Europe, Sunday in the US).
    const int back = (m_day.dayOfWeek() - int(QLocale().firstDayOfWeek()) + 7) % 7;
    // With Monday first (1), a Thursday (4) goes back (4 - 1 + 7) % 7 = 3 days; with Sunday first
    // (7), a Thursday goes back (4 - 7 + 7) % 7 = 4.
    m_first = month ? QDate(m_day.year(), m_day.month(), 1) : m_day.addDays(-back);
    // A month view spans its 28 to 31 days from the 1st; m_day stays where it was, inside the
    // range.
    m_days = month ? m_day.daysInMonth() : 7;
    refresh();
}

void FrmWorkLog::selectDay(QDate day) {
    // Picking the day already shown does nothing; a new day refills only the sessions list, as the
    // table and chart cover the whole range.
    if (day == m_day) return;
    m_day = day;
    fillSessions();
}

// Rebuilds the range title, then the table with the chart, then the sessions of m_day, all from
// the model.
void FrmWorkLog::refresh() {
    const QLocale locale;
    const QDate last = m_first.addDays(m_days - 1);
    m_range->setText(m_month ? locale.toString(m_first, QStringLiteral("MMMM yyyy"))
                             : tr("%1 – %2").arg(locale.toString(m_first, QLocale::ShortFormat),
                                                 locale.toString(last, QLocale::ShortFormat)));
    m_prev->setToolTip(m_month ? tr("The month before") : tr("The week before"));
    m_next->setToolTip(m_month ? tr("The month after") : tr("The week after"));
    fillTable();
    fillSessions();
}

void FrmWorkLog::fillTable() {
    const QLocale locale;
    const int projects = ProjectCount(m_v);
    // Minutes per day of the range, indexed as grid[day][project - 1].
    const DayGrid grid = MinutesByDay(m_v, m_first, m_days);
    // With its signals blocked, clear and setCurrentCell below do not reach selectDay while the
    // table is half built; refresh calls fillSessions separately.
    const QSignalBlocker block(m_table);
    m_table->clear();
    // One row per shown project plus a Total row, one column per day plus a Total column: a week
    // with 3 projects makes 4 rows by 8 columns.
    m_table->setRowCount(projects + 1);
    m_table->setColumnCount(m_days + 1);
    QStringList dayLabels;
    for (int d = 0; d < m_days; ++d) {
        const QDate day = m_first.addDays(d);
        dayLabels << tr("%1 %2").arg(locale.dayName(day.dayOfWeek(), QLocale::ShortFormat)).arg(day.day());
        auto* head = new QTableWidgetItem(dayLabels.last());
        head->setToolTip(locale.toString(day, QLocale::LongFormat));
        m_table->setHorizontalHeaderItem(d, head);
    }
    m_table->setHorizontalHeaderItem(m_days, new QTableWidgetItem(tr("Total")));
    QStringList names;
    std::vector<int> dayTotals(std::size_t(m_days), 0);
    int all = 0;
    // Names for all twelve numbers are built, whether listed or not, and go to the chart too.
    for (int k = 1; k <= 12; ++k)
        names << ProjectLabel(m_v, k);
    for (int k = 1; k <= projects; ++k) {
        m_table->setVerticalHeaderItem(k - 1, new QTableWidgetItem(Swatch(k), names[k - 1]));
        int sum = 0;
        for (int d = 0; d < m_days; ++d) {
            const int m = grid[std::size_t(d)][std::size_t(k - 1)];
            sum += m;
            dayTotals[std::size_t(d)] += m;
            // A day with no minutes stays blank; the totals always show, as 0:00 when empty.
            m_table->setItem(k - 1, d, Cell(m ? Hours(m) : QString()));
        }
        all += sum;
        m_table->setItem(k - 1, m_days, Cell(Hours(sum), true));
    }
    m_table->setVerticalHeaderItem(projects, new QTableWidgetItem(tr("Total")));
    for (int d = 0; d < m_days; ++d)
        m_table->setItem(projects, d, Cell(Hours(dayTotals[std::size_t(d)]), true));
    m_table->setItem(projects, m_days, Cell(Hours(all), true));
    // Stretched columns fill a week; a month's columns take their content's width and may need
    // sideways scrolling.
    m_table->horizontalHeader()->setSectionResizeMode(m_month ? QHeaderView::ResizeToContents : QHeaderView::Stretch);
    // Every row shown: the table is as tall as its rows (plus a scroll bar a month may need).
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth();
    for (int r = 0; r < m_table->rowCount(); ++r)
        height += m_table->verticalHeader()->sectionSizeHint(r);
    if (m_month) height += m_table->horizontalScrollBar()->sizeHint().height();
    // As tall as its rows where the screen allows; on a short screen it scrolls rather than push
    // the chart and the buttons out of the window.
    m_table->setMaximumHeight(height);
    m_table->setMinimumHeight(std::min(height, 160));
    // The current cell marks m_day when it lies in the range; with signals blocked this only moves
    // the highlight.
    const int column = int(m_first.daysTo(m_day));
    if (column >= 0 && column < m_days) m_table->setCurrentCell(0, column);
    // The chart gets the same grid, the header day labels and the twelve names.
    m_chart->setData(grid, dayLabels, names);
}

void FrmWorkLog::fillSessions() {
    const QLocale locale;
    m_dayLabel->setText(tr("&Sessions of %1").arg(locale.toString(m_day, QLocale::LongFormat)));
    // Indexes into m_v.worklog.sessions of the sessions SessionsBetween finds for m_day alone.
    const std::vector<int> found = SessionsBetween(m_v, m_day, m_day);
    // The block lasts to the end, so selectRow below emits no itemSelectionChanged; the buttons
    // are set by hand afterwards.
    const QSignalBlocker block(m_sessions);
    m_sessions->setRowCount(int(found.size()));
    const auto when = [this, &locale](std::int64_t utc, int offset) {
        const QDateTime t = WorkLocalTime(utc, offset);
        const QString time = t.time().toString(QStringLiteral("HH:mm"));
        // Another day than the one listed (a session across midnight) says which.
        return t.date() == m_day ? time : tr("%1 (%2)").arg(time, locale.toString(t.date(), QLocale::ShortFormat));
    };
    for (int r = 0; r < int(found.size()); ++r) {
        const WorkSession& s = m_v.worklog.sessions[std::size_t(found[std::size_t(r)])];
        auto* start = Cell(when(s.startUtc, s.startOffset));
        // Column 0 carries the session's index in the log, which chosenSession reads back.
        start->setData(Qt::UserRole, found[std::size_t(r)]);
        start->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_sessions->setItem(r, 0, start);
        auto* end = Cell(when(s.endUtc, s.endOffset));
        end->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_sessions->setItem(r, 1, end);
        m_sessions->setItem(r, 2, Cell(QString::number(s.minutes)));
        auto* project = new QTableWidgetItem(Swatch(s.project), QStringLiteral("%1 %2").arg(s.project).arg(s.name));
        project->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_sessions->setItem(r, 3, project);
    }
    // The first session is selected so Edit and Delete work at once.
    if (!found.empty()) m_sessions->selectRow(0);
    m_edit->setEnabled(chosenSession() >= 0);
    m_delete->setEnabled(chosenSession() >= 0);
}

// Rows are selected whole, so the selected column-0 item gives the index stored in fillSessions;
// -1 means none.
int FrmWorkLog::chosenSession() const {
    const QList<QTableWidgetItem*> chosen = m_sessions->selectedItems();
    for (QTableWidgetItem* item : chosen)
        if (item->column() == 0) return item->data(Qt::UserRole).toInt();
    return -1;
}

// An empty reason only refreshes; otherwise a warning comes first. The view and the shell are
// refreshed after success and failure alike.
void FrmWorkLog::report(const QString& why) {
    if (!why.isEmpty()) QMessageBox::warning(this, tr("Vakto"), why);
    refresh();
    m_shell.sync(); // the description line shows the corrected total
}

void FrmWorkLog::addSession() {
    WorkSession s;
    // A forgotten hour on the chosen day, from nine, on the selected project (or the first).
    const QDateTime nine(m_day, QTime(9, 0));
    s.startUtc = nine.toSecsSinceEpoch();
    s.startOffset = nine.offsetFromUtc();
    s.endUtc = s.startUtc + 3600;
    // The end offset is taken an hour later by itself, so a daylight-saving change inside that
    // hour gets its own offset.
    s.endOffset = nine.addSecs(3600).offsetFromUtc();
    // A current project of 0 or less falls back to project 1.
    s.project = std::max<int>(1, m_v.punch.currentProject);
    SessionDialog dialog(this, m_v, s, tr("Add a session"));
    // Cancel leaves the log untouched; OK passes the dialog's session to AddSession, whose reason,
    // if any, report shows.
    if (dialog.exec() != QDialog::Accepted) return;
    report(AddSession(m_v, dialog.session()));
}

void FrmWorkLog::editSession() {
    const int index = chosenSession();
    if (index < 0) return;
    // The dialog opens on the chosen session; the log changes only through EditSession once OK is
    // pressed.
    SessionDialog dialog(this, m_v, m_v.worklog.sessions[std::size_t(index)], tr("Correct the session"));
    if (dialog.exec() != QDialog::Accepted) return;
    report(EditSession(m_v, index, dialog.session()));
}

void FrmWorkLog::deleteSession() {
    const int index = chosenSession();
    if (index < 0) return;
    const WorkSession& s = m_v.worklog.sessions[std::size_t(index)];
    // The question names the session's number and name, its local start with date, its end time
    // and its minutes.
    const QString text = tr("Delete the session of %1 from %2 to %3? Its %4 minutes are taken off the project's total.")
                             .arg(QStringLiteral("%1 %2").arg(s.project).arg(s.name),
                                  WorkLocalTime(s.startUtc, s.startOffset).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                  WorkLocalTime(s.endUtc, s.endOffset).toString(QStringLiteral("HH:mm")))
                             .arg(s.minutes);
    // Anything but Yes, including closing the box, keeps the session.
    if (QMessageBox::question(this, tr("Vakto"), text) != QMessageBox::Yes) return;
    report(DeleteSession(m_v, index));
}

void FrmWorkLog::exportCsv() {
    // The suggested range is the whole month in month view, the chosen day alone in week view.
    ExportDialog options(this, m_month ? m_first : m_day, m_month ? m_first.addDays(m_days - 1) : m_day);
    if (options.exec() != QDialog::Accepted) return;
    // One day gives a name like worklog-D.csv, a range worklog-D1_D2.csv, with "-totals" before
    // ".csv" for totals, in the home folder.
    const QString range = options.first() == options.last() ? options.first().toString(Qt::ISODate)
                                                            : options.first().toString(Qt::ISODate) + QLatin1Char('_') +
                                                                  options.last().toString(Qt::ISODate);
    const QString suggested =
        QDir::home().filePath(QStringLiteral("worklog-%1%2.csv").arg(range, options.totals() ? "-totals" : ""));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the work log"), suggested,
                                                      tr("CSV files (*.csv);;All files (*)"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty()) return;
    const QByteArray bytes = options.totals() ? TotalsCsv(m_v, options.first(), options.last())
                                              : SessionsCsv(m_v, options.first(), options.last());
    // Written whole or not at all: a failed export leaves an older file of that name as it was.
    QSaveFile out(path);
    // open, write and commit short-circuit: the first to fail stops the rest, and its errorString
    // is shown with the path.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        QMessageBox::warning(this, tr("Vakto"),
                             tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), out.errorString()));
}

void FrmWorkLog::changeEvent(QEvent* e) {
    // Minutes counted while the window stood behind others show when it comes to the front.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
    // The base class still handles every event, activation included.
    QWidget::changeEvent(e);
}
