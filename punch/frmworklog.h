// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work log window: a week (or month) of punched minutes as a table of projects by days with a
// stacked bar chart, the chosen day's sessions, their corrections and the CSV export. The shell
// side of punch/worklog: every decision and every change of the files is made there.

#include "model/worklog.h"

#include <QDate>
#include <QDialog>
#include <QWidget>

class ShellHub;
struct Vakto;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// The projects' colours in the chart: twelve hues of the skin's family, told apart on its navy.
QColor ProjectColour(int project);

// Stacked bars of minutes per day, one colour per project; its accessible description says in words
// what the bars show.
class WorkChart : public QWidget {
    Q_OBJECT
public:
    explicit WorkChart(QWidget* parent);
    // minutes[day][project-1]; labels one per day.
    void setData(std::vector<std::array<int, 12>> minutes, QStringList labels, QStringList names);
    QString textEquivalent() const { return m_text; }
    QSize sizeHint() const override { return {600, 150}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<std::array<int, 12>> m_minutes;
    QStringList m_labels;
    QStringList m_names;
    QString m_text;
};

// Start, end and project of a session, for a correction or a forgotten session.
class SessionDialog : public QDialog {
    Q_OBJECT
public:
    SessionDialog(QWidget* parent, const Vakto& v, const WorkSession& s, const QString& title);
    WorkSession session() const;

private:
    WorkSession m_original;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QComboBox* m_project = nullptr;
};

// The range and the kind of an export.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(QWidget* parent, QDate first, QDate last);
    QDate first() const;
    QDate last() const;
    bool totals() const;

private:
    QDateEdit* m_first = nullptr;
    QDateEdit* m_last = nullptr;
    QComboBox* m_kind = nullptr;
};

class FrmWorkLog : public QWidget {
    Q_OBJECT
public:
    explicit FrmWorkLog(ShellHub& shell);

    // The week of today, today's sessions listed.
    void showCurrentWeek();
    void refresh();
    // Moves by one week or month; 0 = back to today's.
    void step(int direction);
    void setMonthView(bool month);
    void selectDay(QDate day);

    QTableWidget* table() { return m_table; }
    QTableWidget* sessions() { return m_sessions; }
    WorkChart* chart() { return m_chart; }
    QLabel* rangeLabel() { return m_range; }
    QDate firstDay() const { return m_first; }
    QDate selectedDay() const { return m_day; }
    // The index (into the log's sessions) of the session chosen in the list, -1 for none.
    int chosenSession() const;

    // The actions of the buttons; the dialogs they open are modal.
    void addSession();
    void editSession();
    void deleteSession();
    void exportCsv();

protected:
    void changeEvent(QEvent* e) override;

private:
    QDate today() const;
    void fillTable();
    void fillSessions();
    void report(const QString& why);

    ShellHub& m_shell;
    Vakto& m_v;
    bool m_month = false;
    QDate m_first; // first day shown
    int m_days = 7;
    QDate m_day; // the day whose sessions are listed
    QLabel* m_range = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_today = nullptr;
    QPushButton* m_week = nullptr;
    QPushButton* m_monthButton = nullptr;
    QTableWidget* m_table = nullptr;
    WorkChart* m_chart = nullptr;
    QLabel* m_dayLabel = nullptr;
    QTableWidget* m_sessions = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_close = nullptr;
};
