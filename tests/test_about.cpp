// SPDX-License-Identifier: GPL-3.0-or-later
// The About box on the real shell (offscreen) and the two links to the maker's page (the page the
// program ships with), caught by a URL handler as the desktop would receive them.

#include "about/frmabout.h"
#include "app/access.h"
#include "app/pointer.h"
#include "app/shell.h"
#include "app/shellports.h"
#include "tests/support/fakes.h"
#include "tests/support/harness.h"
#include "tray/traymenu.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void handle(const QUrl& url) { urls << url; }
};

namespace {
// A core on the real shell with the real browser port, so the links go through QDesktopServices.
struct AboutRig {
    FakeClock clock;
    FakeSound sound;
    DesktopBrowser browser;
    FakeDialogs dialogs;
    FakeTray tray;
    MainWindowPort window;
    FakeNotifier notifier;
    QTemporaryDir dir;
    Vakto v{Ports{clock, sound, browser, dialogs, tray, window, notifier}, dir.path()};
    Shell shell{v};
    AboutRig() {
        window.attach(&shell);
        UsePage(QStringLiteral("bin"), QStringLiteral("bin/doc/index.html"));
    }
    // A program folder (relative to dir) and the page the program ships with (relative to dir).
    // Returns the page's path.
    QString UsePage(const QString& program, const QString& page) {
        const QString path = dir.filePath(page);
        QDir().mkpath(dir.filePath(program));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        v.app.programFolder = dir.filePath(program);
        return path;
    }
};

void DeleteLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void textsAndFocus();
    void doneHidesAndShowsMainWithoutRestoring();
    void enterRightAfterOpeningIsDone();
    void titleBarCloseDestroysAndAboutCreatesAgain();
    void links_data();
    void links();
    void inEachLanguage_data();
    void inEachLanguage();

private:
    UrlCatcher m_catcher;
};

void TestAbout::init() {
    m_catcher.urls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "handle");
}

void TestAbout::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestAbout::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect"); // relative to the element's parent
    QTest::newRow("frmAbout client area") << "frmAbout" << QRect(0, 0, 304, 139);
    QTest::newRow("Frame1") << "Frame1" << QRect(16, 8, 273, 81);
    QTest::newRow("Label1 inside the frame") << "Label1" << QRect(24, 24, 233, 25);
    QTest::newRow("lblLicence below Label1, above cmdHTTP") << "lblLicence" << QRect(24, 50, 233, 14);
    QTest::newRow("cmdHTTP straddles the frame") << "cmdHTTP" << QRect(56, 72, 185, 25);
    QTest::newRow("cmdDone") << "cmdDone" << QRect(56, 96, 185, 25);
}

void TestAbout::layout() {
    QFETCH(QString, name);
    AboutRig r;
    r.shell.showAbout();
    FrmAbout* a = r.shell.aboutWindow();
    QVERIFY(a);
    QWidget* w = name == QLatin1String("frmAbout") ? a : a->findChild<QWidget*>(name);
    QVERIFY(w);
    QTEST(name == QLatin1String("frmAbout") ? QRect(QPoint(0, 0), a->size()) : w->geometry(), "rect");
    if (w == a) {
        QCOMPARE(a->minimumSize(), a->maximumSize()); // fixed size
        QVERIFY(!a->isModal());
    }
}

void TestAbout::textsAndFocus() {
    AboutRig r;
    r.shell.showAbout();
    FrmAbout* a = r.shell.aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(a));
    QCOMPARE(a->windowTitle(), QStringLiteral("About Vakto"));
    QVERIFY(!a->windowIcon().isNull());
    QCOMPARE(a->frame()->title(), QStringLiteral("Vakto"));
    QCOMPARE(a->label()->text(), QStringLiteral("Analog clock, timer, alarm, time intervals announcer, punch clock."));
    QVERIFY(a->label()->wordWrap());
    QCOMPARE(a->label()->parentWidget(), a->frame());
    // The version and the licence, whole within their line.
    QCOMPARE(a->licence()->text(), QStringLiteral("Version " VAKTO_VERSION " · GNU GPL 3 or later"));
    QVERIFY(a->licence()->fontMetrics().horizontalAdvance(a->licence()->text()) <= a->licence()->width());
    QVERIFY(a->licence()->toolTip().contains(QLatin1String("GNU General Public License, version 3 or any later")));
    // The page's file address, longer than the button: elided in the middle, whole in the tooltip.
    const QString address = QUrl::fromLocalFile(r.dir.filePath(QStringLiteral("bin/doc/index.html"))).toString();
    QCOMPARE(a->httpButton()->toolTip(), address);
    const QString caption = a->httpButton()->text();
    QVERIFY2(caption.startsWith(QLatin1String("file:///")) && caption.endsWith(QLatin1String("index.html")),
             qPrintable(caption));
    QVERIFY2(caption == address || caption.contains(QChar(0x2026)) || caption.contains(QLatin1String("...")),
             qPrintable(caption));
    QVERIFY2(a->httpButton()->sizeHint().width() <= a->httpButton()->width(), qPrintable(caption));
    QCOMPARE(a->doneButton()->text(), QStringLiteral("Done"));
    // The button lies above the frame it straddles, so its whole face is clickable.
    QCOMPARE(a->childAt(QPoint(100, 80)), a->httpButton());
    QCOMPARE(a->focusWidget(), a->doneButton());
    QWidgetList chain;
    for (QWidget* w = a->doneButton()->nextInFocusChain(); w != a->doneButton() && chain.size() < 10;
         w = w->nextInFocusChain())
        if (w != a) // the box itself takes no focus
            chain << w;
    QCOMPARE(chain.mid(0, 3), (QWidgetList{a->frame(), a->label(), a->httpButton()}));
    QTest::keyClick(a->doneButton(), Qt::Key_Tab);
    QCOMPARE(a->focusWidget(), a->httpButton());
}

void TestAbout::doneHidesAndShowsMainWithoutRestoring() {
    AboutRig r;
    r.window.show();
    // Hidden to the tray through the header V: minimised and hidden.
    r.window.setMinimised(true);
    r.window.hide();
    RunMenuItem(r.v, mnuAbout);
    FrmAbout* a = r.shell.aboutWindow();
    QVERIFY(a && a->isVisible());
    QTest::mouseClick(a->doneButton(), Qt::LeftButton);
    QVERIFY(!a->isVisible());
    QCOMPARE(r.shell.aboutWindow(), a); // hidden, not destroyed
    QVERIFY(r.window.isVisible());
    QVERIFY(r.window.isMinimised());
}

void TestAbout::enterRightAfterOpeningIsDone() {
    AboutRig r;
    r.shell.showAbout();
    FrmAbout* a = r.shell.aboutWindow();
    QVERIFY(QTest::qWaitForWindowActive(a));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!a->isVisible());
    QVERIFY(r.window.isVisible());
    QVERIFY(m_catcher.urls.isEmpty());
}

void TestAbout::titleBarCloseDestroysAndAboutCreatesAgain() {
    AboutRig r;
    r.shell.showAbout();
    QPointer<FrmAbout> first = r.shell.aboutWindow();
    first->close();
    DeleteLater();
    QVERIFY(first.isNull());
    QVERIFY(!r.shell.aboutWindow());
    QVERIFY(!r.window.isVisible()); // a close shows nothing else
    r.shell.showAbout();
    QVERIFY(r.shell.aboutWindow());
    QVERIFY(r.shell.aboutWindow()->isVisible());
    r.shell.unloadAbout();
    QVERIFY(!r.shell.aboutWindow());
}

void TestAbout::links_data() {
    QTest::addColumn<QString>("program");   // the program folder, relative to the rig's folder
    QTest::addColumn<QStringList>("pages"); // the pages that exist; the first is the one opened
    QTest::addColumn<bool>("fromHeader");
    const QStringList portable{"bin/doc/index.html", "share/doc/vakto/index.html"};
    const QStringList installed{"usr/share/doc/vakto/index.html"};
    QTest::newRow("cmdHTTP, portable copy: its own page") << "bin" << portable << false;
    QTest::newRow("imgAuthor, portable copy: adds ?=from vakto") << "bin" << portable << true;
    QTest::newRow("cmdHTTP, installed: <prefix>/share/doc/vakto") << "usr/bin" << installed << false;
    QTest::newRow("imgAuthor, installed: adds ?=from vakto") << "usr/bin" << installed << true;
    QTest::newRow("imgAuthor, a folder named with # ? % and a space")
        << "a #1 ?50% b/bin" << QStringList{"a #1 ?50% b/bin/doc/index.html"} << true;
}

void TestAbout::links() {
    QFETCH(QString, program);
    QFETCH(QStringList, pages);
    QFETCH(bool, fromHeader);
    AboutRig r;
    QString page;
    for (const QString& p : pages) {
        const QString path = r.UsePage(program, p);
        if (page.isEmpty()) page = path;
    }
    if (fromHeader) {
        // imgAuthor on the main window; a click inside it.
        PointerPress(r.v, PointOf(r.v, "link"), 1);
        PointerRelease(r.v, PointOf(r.v, "link"), 1, 0);
    } else {
        r.shell.showAbout();
        QTest::mouseClick(r.shell.aboutWindow()->httpButton(), Qt::LeftButton);
    }
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl url = m_catcher.urls.first();
    QCOMPARE(url.toLocalFile(), page);
    QCOMPARE(url.query(QUrl::FullyDecoded), fromHeader ? QStringLiteral("=from vakto") : QString());
    QCOMPARE(url.hasQuery(), fromHeader);
    // Just outside the link area nothing opens.
    const QRect link = AccessRect(r.v, AccessIndex(r.v, "link"));
    const QPoint outside(link.right() + 1, PointOf(r.v, "link").y());
    PointerPress(r.v, outside, 1);
    PointerRelease(r.v, outside, 1, 0);
    QCOMPARE(m_catcher.urls.size(), 1);
}

void TestAbout::inEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de" << QStringLiteral("Über Vakto");
    QTest::newRow("es") << "es" << QStringLiteral("Acerca de Vakto");
    QTest::newRow("fr") << "fr" << QStringLiteral("À propos de Vakto");
    QTest::newRow("nl") << "nl" << QStringLiteral("Over Vakto");
    QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Sobre o Vakto");
}

void TestAbout::inEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(":/i18n/vakto_") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&catalogue);
    AboutRig r;
    r.shell.showAbout();
    FrmAbout* a = r.shell.aboutWindow();
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(a->windowTitle(), title);
    QCOMPARE(a->frame()->title(), QStringLiteral("Vakto")); // the name is not translated
    // The layout stays; each text is whole in its place: the description in two lines at most, the
    // licence line in one, the button's caption within the button.
    const QFontMetrics description = a->label()->fontMetrics();
    QVERIFY2(description.boundingRect(QRect(0, 0, a->label()->width(), 1000), Qt::TextWordWrap, a->label()->text())
                     .height() <= 2 * description.lineSpacing(),
             qPrintable(a->label()->text()));
    QVERIFY2(a->licence()->fontMetrics().horizontalAdvance(a->licence()->text()) <= a->licence()->width(),
             qPrintable(a->licence()->text()));
    QVERIFY(a->licence()->text().contains(QLatin1String(VAKTO_VERSION)));
    QVERIFY2(a->doneButton()->sizeHint().width() <= a->doneButton()->width(), qPrintable(a->doneButton()->text()));
    QVERIFY(a->doneButton()->text() != QLatin1String("Done"));
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
