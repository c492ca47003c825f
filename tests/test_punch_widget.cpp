// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the offscreen platform: project buttons and the description editor,
// reached through Qt mouse and key events.
#include "app/frmvakto.h"
#include "app/keyboard.h"
#include "app/shell.h"
#include "punch/frmworklog.h"
#include "punch/ledger.h"
#include "punch/punch.h"
#include "punch/worklog.h"
#include "tests/support/harness.h"
#include "tests/support/widgets.h"

#include <QAccessible>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <chrono>
#include <future>
#include <thread>

namespace {

// The description line's own pixels, as the model places its label.
QRect DescriptionLine(const Vakto& v) {
    return v.main.lblDescription.rect;
}

// Pixels of the description line near the label's text colour.
int TextPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.blue() > 200 && c.green() > 150 && c.red() > 110) ++n;
        }
    return n;
}

} // namespace

class TestPunchWidget : public QObject {
    Q_OBJECT
private slots:
    void projectButtonShowsName();
    void descriptionKeys_data();
    void descriptionKeys();
    void editorAnswersEveryTextQuery();
    void workLogWindow();
};

void TestPunchWidget::projectButtonShowsName() {
    Harness h;
    Shell shell(*h.v);
    QVERIFY(h.start());
    shell.sync();
    FrmVakto* w = shell.mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage hidden = w->grab(DescriptionLine(*h.v)).toImage();

    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 3));
    QCOMPARE(h.v->punch.currentProject, std::int16_t(3));
    QCOMPARE(h.v->main.imgPunchUp[3].pic, (PicRef{Strip::imgPunchDn, 3}));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Project 3 [0:00]"));
    const QImage three = w->grab(DescriptionLine(*h.v)).toImage();
    QCOMPARE(three.pixelColor(three.width() - 2, 1), QColor(41, 59, 93));
    QVERIFY2(TextPixels(three) > 20, "no text drawn on the description line");

    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 11));
    const QImage eleven = w->grab(DescriptionLine(*h.v)).toImage();
    QVERIFY(eleven != three);
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 3));
    QCOMPARE(w->grab(DescriptionLine(*h.v)).toImage(), three);

    // The editor: a real line edit over the label, the confirm button at its right end.
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "description"));
    QLineEdit* edit = w->descriptionEditor();
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("Project 3"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Website"));
    QCOMPARE(h.v->main.txtDescription.text, QStringLiteral("Website"));
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "confirm"));
    QVERIFY(!edit->isVisible());
    QVERIFY(h.ledgerBytes().contains("\r\n3\t0\t0\tWebsite\r\n"));
    QCOMPARE(h.v->main.lblDescription.text, QStringLiteral("Website [0:00]"));
    QVERIFY(w->grab(DescriptionLine(*h.v)).toImage() != three);

    // Clearing the selection hides the line.
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 3));
    QCOMPARE(w->grab(DescriptionLine(*h.v)).toImage(), hidden);
}

void TestPunchWidget::descriptionKeys_data() {
    QTest::addColumn<QString>("open");  // keys that open the editor of project 3; empty: by the mouse
    QTest::addColumn<QString>("after"); // typed after the new name
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("focus");
    // The new name: typed, or pasted where it holds a control character.
    QTest::addColumn<QString>("name");
    // Project 3 is the seventh stop; its description line comes after project 12.
    const QString keys = QStringLiteral("Tab*7 Space Tab*10 Space");
    const QString web = QStringLiteral("Website");
    QTest::newRow("Escape cancels the rename")
        << keys << "Escape" << false << "Project 3 [0:00]" << false << "description" << web;
    QTest::newRow("Return confirms it") << keys << "Return" << false << "Website [0:00]" << true << "description"
                                        << web;
    QTest::newRow("Tab leaves the editor open")
        << keys << "Tab" << true << "Project 3 [0:00]" << false << "confirm" << web;
    QTest::newRow("Tab, Space on the confirm button")
        << keys << "Tab Space" << false << "Website [0:00]" << true << "confirm" << web;
    QTest::newRow("Tab and back: still editing")
        << keys << "Tab Shift+Tab" << true << "Project 3 [0:00]" << false << "editor" << web;
    QTest::newRow("opened by the mouse, Escape")
        << ""
        << "Escape" << false << "Project 3 [0:00]" << false << "description" << web;
    QTest::newRow("pasted NUL, DEL and C1 controls become spaces")
        << keys << "Return" << false << "Web site  x [0:00]" << true << "description"
        << QStringLiteral("Web")
               .append(QChar(0))
               .append(QStringLiteral("site"))
               .append(QChar(0x7f))
               .append(QChar(0x85))
               .append(QLatin1Char('x'));
    QTest::newRow("pasted controls, then Escape") << keys << "Escape" << false << "Project 3 [0:00]" << false
                                                  << "description" << QStringLiteral("a").append(QChar(0x9f));
}

void TestPunchWidget::descriptionKeys() {
    QFETCH(QString, open);
    QFETCH(QString, after);
    Harness h;
    Shell shell(*h.v);
    QVERIFY(h.start());
    shell.sync();
    FrmVakto* w = shell.mainWindow();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QByteArray before = h.ledgerBytes();
    if (open.isEmpty()) {
        QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 3));
        QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "description"));
    } else {
        TypeKeys(w, open);
    }
    QLineEdit* edit = w->descriptionEditor();
    QVERIFY(edit->isVisible());
    QVERIFY(edit->hasFocus());
    QVERIFY(EditorHasFocus(*h.v));
    if (!open.isEmpty()) {
        // The ring follows the keyboard into the editor: its right edge just past the text box.
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.pixelColor(12 + 76, 177), QColor(40, 190, 230));
    }
    edit->selectAll();
    QFETCH(QString, name);
    const QString shown = SanitiseName(name);
    if (shown == name) {
        QTest::keyClicks(edit, name);
    } else {
        QGuiApplication::clipboard()->setText(name);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // What the user sees is what will be stored, before it is confirmed.
        QCOMPARE(edit->text(), shown);
        QCOMPARE(h.v->main.txtDescription.text, shown);
    }
    TypeKeys(w, after);
    QTEST(edit->isVisible(), "editing");
    QTEST(h.v->main.lblDescription.text, "line");
    QTEST(h.ledgerBytes().contains("\r\n3\t0\t0\t" + shown.toUtf8() + "\r\n"), "saved");
    QTEST(QString::fromLatin1(h.v->access.items[std::size_t(h.v->access.focus)].id), "focus");
    QCOMPARE(edit->hasFocus(), EditorHasFocus(*h.v));
    QFETCH(bool, saved);
    if (saved) return;
    QCOMPARE(h.ledgerBytes(), before);
    // Opened again, the editor starts from the stored name, not from what was typed.
    if (!edit->isVisible()) {
        QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "description"));
        QCOMPARE(edit->text(), QStringLiteral("Project 3"));
    }
}

// The work log window as a user meets it: opened by the main window's L key, the week's table and
// chart, a day's sessions, a correction and a deletion through their dialogs.
void TestPunchWidget::workLogWindow() {
    Harness h;
    Shell shell(*h.v);
    h.clock.t = QDateTime(QDate(2026, 12, 9), QTime(9, 0, 30)); // a Wednesday
    QVERIFY(h.start());
    shell.sync();
    FrmVakto* w = shell.mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QLocale::setDefault(QLocale::c()); // weeks from Monday, day names in English
    // Two sessions on Wednesday: 30 minutes of project 3, 14 of project 5.
    h.press("project", 3);
    h.click("punch");
    h.runTo(9, 30, 10);
    h.click("punch");
    h.press("project", 5);
    h.click("punch");
    h.runTo(9, 44, 10);
    h.click("punch");
    shell.sync();

    QTest::keyClick(w, Qt::Key_L);
    QCOMPARE(h.window.workLogShown, 1); // the key asks the shell for the window
    shell.showWorkLog();
    FrmWorkLog* log = shell.workLogWindow();
    QVERIFY(QTest::qWaitForWindowExposed(log));
    QTableWidget* t = log->table();
    // The locale's week: C starts it on Monday, so Wednesday 9 is the third column.
    QCOMPARE(t->columnCount(), 8);
    QCOMPARE(t->horizontalHeaderItem(2)->text(), QStringLiteral("Wed 9"));
    QCOMPARE(t->horizontalHeaderItem(7)->text(), QStringLiteral("Total"));
    QCOMPARE(t->verticalHeaderItem(2)->text(), QStringLiteral("3 Project 3"));
    QCOMPARE(t->item(2, 2)->text(), QStringLiteral("0:30"));
    QCOMPARE(t->item(4, 7)->text(), QStringLiteral("0:14"));
    QCOMPARE(t->item(12, 7)->text(), QStringLiteral("0:44"));
    QVERIFY2(log->chart()->textEquivalent().contains(
                 QStringLiteral("Wed 9: 0:44 in all (3 Project 3 0:30, 5 Project 5 0:14)")),
             qPrintable(log->chart()->textEquivalent()));
    QCOMPARE(log->sessions()->rowCount(), 2);
    QCOMPARE(log->sessions()->item(0, 0)->text(), QStringLiteral("09:00"));

    // The next week is empty; back again.
    log->step(1);
    QCOMPARE(t->item(12, 7)->text(), QStringLiteral("0:00"));
    QCOMPARE(log->sessions()->rowCount(), 0);
    log->step(-1);
    log->setMonthView(true);
    QCOMPARE(t->columnCount(), 32);
    QCOMPARE(t->item(12, 31)->text(), QStringLiteral("0:44"));
    log->setMonthView(false);
    log->selectDay(QDate(2026, 12, 9));

    // Project 5's session (from 09:30:10) ends at 10:00: the table, the ledger and the log say 29.
    log->sessions()->selectRow(1);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<SessionDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        auto edits = d->findChildren<QDateTimeEdit*>();
        edits[1]->setDateTime(QDateTime(QDate(2026, 12, 9), QTime(10, 0)));
        d->accept();
    });
    log->editSession();
    QCOMPARE(t->item(4, 7)->text(), QStringLiteral("0:29"));
    QCOMPARE(ParseLedger(h.ledgerBytes()).projects[4].minutes, std::int16_t(29));
    QCOMPARE(h.v->worklog.sessions[1].minutes, 29);

    // Deleting project 3's session takes its 30 minutes off, once the user says yes.
    log->sessions()->selectRow(0);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(box->text().contains(QStringLiteral("30 minutes")));
        box->button(QMessageBox::Yes)->click();
    });
    log->deleteSession();
    QCOMPARE(t->item(2, 7)->text(), QStringLiteral("0:00"));
    QCOMPARE(ParseLedger(h.ledgerBytes()).projects[2].minutes, std::int16_t(0));
    QCOMPARE(log->sessions()->rowCount(), 1);
    QFile f(h.dir.path() + QStringLiteral("/worklog.tsv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(ParseWorkLog(f.readAll()).sessions.size(), std::size_t(1));
}

QTEST_MAIN(TestPunchWidget)
#include "test_punch_widget.moc"

void TestPunchWidget::editorAnswersEveryTextQuery() {
    // A reader asks for the sentence, line, word or character at any offset of the rename field;
    // each answer must come, or the program (and its clock) freezes with the query.
    Harness h;
    Shell shell(*h.v);
    QVERIFY(h.start());
    FrmVakto* w = shell.mainWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "project", 3));
    QTest::mouseClick(w, Qt::LeftButton, {}, PointOf(*h.v, "description"));
    QLineEdit* edit = w->descriptionEditor();
    QVERIFY(edit->isVisible());
    edit->setText(QStringLiteral("Mail. Website redo"));
    QAccessibleInterface* acc = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(acc);
    QAccessibleTextInterface* text = acc->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 18);
    const int n = text->characterCount();
    auto done = std::make_shared<std::promise<QStringList>>();
    std::future<QStringList> answers = done->get_future();
    // On a thread of its own, so that a query that never ends fails the test instead of hanging it.
    std::thread([text, n, done] {
        QStringList out;
        for (auto b : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                       QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary})
            for (int at = 0; at <= n; ++at) {
                int start = 0, end = 0;
                out << text->textAtOffset(at, b, &start, &end);
                text->textBeforeOffset(at, b, &start, &end);
                text->textAfterOffset(at, b, &start, &end);
            }
        done->set_value(out);
    }).detach();
    QVERIFY2(answers.wait_for(std::chrono::seconds(20)) == std::future_status::ready, "a text query never returned");
    const QStringList got = answers.get();
    // Rows of n + 1 answers per boundary: characters, words, sentences, paragraphs, lines, the text.
    QCOMPARE(got.at(0), QStringLiteral("M"));
    QCOMPARE(got.at(n), QString()); // no character at the end
    QCOMPARE(got.at(n + 1), QStringLiteral("Mail"));
    QCOMPARE(got.at(2 * (n + 1) - 1), QStringLiteral("redo")); // the word at the end
    QCOMPARE(got.at(2 * (n + 1)), QStringLiteral("Mail. "));
    QCOMPARE(got.at(3 * (n + 1) - 1), QStringLiteral("Website redo")); // the sentence at the end
    QCOMPARE(got.at(4 * (n + 1) - 1), QStringLiteral("Mail. Website redo"));
    int start = 0, end = 0;
    QCOMPARE(text->textBeforeOffset(n, QAccessible::WordBoundary, &start, &end), QStringLiteral(" "));
    QCOMPARE(text->textAfterOffset(0, QAccessible::SentenceBoundary, &start, &end), QStringLiteral("Website redo"));
    QCOMPARE(start, 6);
    QCOMPARE(end, 18);
}
