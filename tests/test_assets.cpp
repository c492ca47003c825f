// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the supplied pictures, chime and ledger in the source tree's assets folder: every
// picture of the table of pictures exists at its exact size (its 2x twin at twice that, the same
// design), see-through where the table says so, and is compiled in as it is (and nothing else is);
// every icon comes in every size and the scalable icon is the PNG one; alternative looks really differ,
// backgrounds line up where pictures meet (at 1x and 2x), the digits and dials show what they stand for,
// and the chime and the default ledger have the promised format.
#include "model/depot.h"
#include "model/pictures.h"

#include <QByteArray>
#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>
#if VAKTO_HAVE_SVG
#include <QSvgRenderer>
#endif

#include <cmath>

namespace {

QString assetPath(const QString& file) {
    return QStringLiteral(VAKTO_SOURCE_DIR "/assets/") + file;
}

QImage load(const QString& file) {
    return QImage(assetPath(file));
}

struct TablePicture {
    QString file;
    const PictureRun* run;
    int scale; // 1, or 2 for a run's "@2x" picture
};

// The files of the table of pictures, in its order, each with its run; the "@2x" picture of a run
// that comes at twice the size follows its 1x picture.
QList<TablePicture> tablePictures() {
    QList<TablePicture> files;
    for (const PictureRun& run : PictureTable)
        for (int i = run.first; i <= run.last; ++i) {
            files.append({PictureFile(run, i), &run, 1});
            if (run.twice) files.append({PictureFile(run, i, 2), &run, 2});
        }
    return files;
}

QString depot(const QString& strip, int index, int scale = 1) {
    return QStringLiteral("depot/%1_%2%3.png").arg(strip).arg(index).arg(scale == 2 ? "@2x" : "");
}

// `file` with the "@2x" before its ".png" for scale 2.
QString scaled(const QString& file, int scale) {
    return scale == 2 ? QString(file).insert(file.size() - 4, QLatin1String("@2x")) : file;
}

// The names of the icons that come in every one of IconSizes ("%1" the size), as the shell asks for them.
const char* const iconFiles[] = {"depot/imgTrayIcon_0_%1.png", "depot/imgTrayIcon_1_%1.png", "icons/ICO0_%1.png",
                                 "icons/ICO1_%1.png",          "icons/alarmwindow_%1.png",   "icons/about_%1.png",
                                 "icons/vakto_%1.png"};

// `img` reduced to half its size, each pixel the mean of a 2 x 2 block (premultiplied, so that a
// see-through pixel adds no colour).
QImage halved(const QImage& img) {
    const QImage src = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.width() / 2, src.height() / 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb c = src.pixel(2 * x + d.x(), 2 * y + d.y());
                sum[0] += qRed(c), sum[1] += qGreen(c), sum[2] += qBlue(c), sum[3] += qAlpha(c);
            }
            out.setPixel(x, y, qRgba((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
        }
    return out;
}

// How far apart two pictures of one size are: the mean difference of a channel over all pixels and
// channels (0..255, premultiplied, alpha included), and the share of pixels, in percent, whose
// summed channel difference is above 96 (a clearly other colour). With `slack` 1 each pixel of `a`
// is compared with the nearest in colour of the 3 x 3 pixels of `b` around it, so that an edge
// which lies one pixel over counts as the same drawing.
QPair<double, double> distance(const QImage& a, const QImage& b, int slack = 0) {
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    int far = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y);
            int best = 4 * 255;
            for (int dy = -slack; dy <= slack; ++dy)
                for (int dx = -slack; dx <= slack; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (!q.rect().contains(at)) continue;
                    const QRgb d = q.pixel(at);
                    best = std::min(best, std::abs(qRed(c) - qRed(d)) + std::abs(qGreen(c) - qGreen(d)) +
                                              std::abs(qBlue(c) - qBlue(d)) + std::abs(qAlpha(c) - qAlpha(d)));
                }
            total += best;
            if (best > 96) ++far;
        }
    const double pixels = double(p.width()) * p.height();
    return {total / (4 * pixels), 100.0 * far / pixels};
}

// Pixels whose colours differ noticeably (summed channel difference above 24, alpha included).
int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int d = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                          std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
            if (d > 24) ++n;
        }
    return n;
}

bool isAmber(const QColor& c) {
    return c.alpha() > 128 && c.red() > 190 && c.green() > 90 && c.green() < 215 && c.blue() < 120;
}

int amberPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (isAmber(img.pixelColor(x, y))) ++n;
    return n;
}

// Segments a..g (top, upper right, lower right, bottom, lower left, upper left, middle) of each digit.
const int segmentMasks[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

quint32 le32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 le16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void pictureSizes_data();
    void pictureSizes();
    void twiceIsTheSameDesign_data();
    void twiceIsTheSameDesign();
    void iconSizes_data();
    void iconSizes();
    void scalableIcon_data();
    void scalableIcon();
    void depotPaths_data();
    void depotPaths();
    void nothingElseCompiledIn();
    void alternativesDiffer_data();
    void alternativesDiffer();
    void alarmOnIsAmber_data();
    void alarmOnIsAmber();
    void digitSegments_data();
    void digitSegments();
    void digitEdgesBlendIntoSkin_data();
    void digitEdgesBlendIntoSkin();
    void dialCornersMatchButtons_data();
    void dialCornersMatchButtons();
    void announcedTicks_data();
    void announcedTicks();
    void defaultLedgerBytes();
    void alarmChime();
};

void TestAssets::pictureSizes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("scale");
    // A 2x picture is exactly twice its strip's size, and see-through where its 1x picture is.
    for (const auto& [file, run, scale] : tablePictures())
        QTest::newRow(qPrintable(file)) << file << QSize(run->width, run->height) * scale << run->transparent << scale;
}

void TestAssets::pictureSizes() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);
    QFETCH(int, scale);
    const QImage img = load(file);
    QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("missing or unreadable: ") + assetPath(file)));
    QCOMPARE(img.size(), size);
    // The program shows the compiled-in copy: it must be this very picture, and one named "@2x"
    // comes with device pixel ratio 2, so that it covers as many window pixels as its 1x picture.
    const QImage compiled(QStringLiteral(":/") + file);
    QVERIFY2(!compiled.isNull(), qPrintable(QStringLiteral("not compiled in: :/") + file));
    QCOMPARE(compiled, img);
    QCOMPARE(compiled.devicePixelRatio(), double(scale));
    if (!transparent) {
        QVERIFY2(!img.hasAlphaChannel(), "an opaque picture must be 24-bit, without alpha");
        return;
    }
    // See-through around the subject, which itself is solid.
    QVERIFY(img.hasAlphaChannel());
    const int w = img.width() - 1, h = img.height() - 1;
    for (const QPoint& corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QCOMPARE(qAlpha(img.pixel(corner)), 0);
    QCOMPARE(qAlpha(img.pixel(img.width() / 2, img.height() / 2)), 255);
}

void TestAssets::twiceIsTheSameDesign_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("maxMean");
    QTest::addColumn<double>("maxFar"); // percent of the pixels
    for (const auto& [file, run, scale] : tablePictures()) {
        if (scale != 2) continue;
        // In a picture of fewer than 100 pixels (the 9 x 9 mark) one pixel is more than a percent,
        // and the 1x one-pixel outline is mostly blended into its neighbours: 8 pixels may differ.
        const int pixels = run->width * run->height;
        if (pixels < 100)
            QTest::newRow(qPrintable(file)) << file << 10.0 << 800.0 / pixels;
        else
            QTest::newRow(qPrintable(file)) << file << 3.5 << 4.0;
    }
}

void TestAssets::twiceIsTheSameDesign() {
    // Reduced by two with a box filter, a 2x picture is its 1x picture again: the same design and
    // palette, the same geometry doubled. What differs is what is drawn sharper at 2x (text edges,
    // the ends of strokes), so a small mean difference and few pixels of another colour.
    QFETCH(QString, file);
    QFETCH(double, maxMean);
    QFETCH(double, maxFar);
    const QImage twice = load(file);
    const QImage once = load(QString(file).remove(QLatin1String("@2x")));
    QVERIFY(!twice.isNull() && !once.isNull());
    QCOMPARE(twice.size(), once.size() * 2);
    const auto [mean, farShare] = distance(halved(twice), once, 1);
    QVERIFY2(
        mean < maxMean && farShare < maxFar,
        qPrintable(QStringLiteral("mean difference %1, %2 % of the pixels another colour").arg(mean).arg(farShare)));
    // And it is nearer its own 1x picture than any other 1x picture of its size: a label or a state
    // that went astray (a "3" painted where the 1x has an "8") is caught where the limits above let it by.
    const QImage half = halved(twice);
    const double own = distance(half, once).first;
    for (const auto& [other, run, scale] : tablePictures()) {
        if (scale != 1 || other == QString(file).remove(QLatin1String("@2x"))) continue;
        const QImage o = load(other);
        if (o.size() != once.size()) continue;
        const double d = distance(half, o).first;
        QVERIFY2(own < d,
                 qPrintable(QStringLiteral("nearer %1 (%2) than its own 1x picture (%3)").arg(other).arg(d).arg(own)));
    }
}

void TestAssets::iconSizes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (const char* name : iconFiles)
        for (int size : IconSizes)
            QTest::newRow(qPrintable(QString::fromLatin1(name).arg(size)))
                << QString::fromLatin1(name).arg(size) << size;
    QTest::newRow("icons/vakto_256.png") << QStringLiteral("icons/vakto_256.png") << 256;
}

void TestAssets::iconSizes() {
    // Every icon in every size the shell and the desktop ask for, at that size, compiled in.
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage img = load(file);
    QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("missing: ") + assetPath(file)));
    QCOMPARE(img.size(), QSize(size, size));
    QCOMPARE(QImage(QStringLiteral(":/") + file), img);
}

void TestAssets::scalableIcon_data() {
    QTest::addColumn<int>("size");
    // sizes whose PNG carries the whole design (all twelve ticks, the second hand) and whose
    // one-pixel outline is about as thin as the SVG's
    for (int size : {64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("vakto.svg at %1").arg(size))) << size;
}

void TestAssets::scalableIcon() {
    QFETCH(int, size);
    QFile f(assetPath(QStringLiteral("icons/vakto.svg")));
    QVERIFY2(f.open(QIODevice::ReadOnly), "assets/icons/vakto.svg missing");
    const QByteArray svg = f.readAll();
    // Well-formed XML with an <svg> root in the SVG namespace and a square view box.
    QXmlStreamReader xml(svg);
    QString root;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && root.isEmpty()) {
            root = xml.name().toString();
            QVERIFY(xml.namespaceUri() == QLatin1String("http://www.w3.org/2000/svg"));
            QCOMPARE(xml.attributes().value(QLatin1String("viewBox")).toString(), QStringLiteral("0 0 32 32"));
        }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(root, QStringLiteral("svg"));
#if VAKTO_HAVE_SVG
    // Rendered, it is the application icon of that size: the same drawing, not another one.
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
    }
    const QImage png = load(QStringLiteral("icons/vakto_%1.png").arg(size));
    QVERIFY(!png.isNull());
    const auto [mean, farShare] = distance(drawn, png);
    QVERIFY2(
        mean < 2.0 && farShare < 2.0,
        qPrintable(QStringLiteral("mean difference %1, %2 % of the pixels another colour").arg(mean).arg(farShare)));
#else
    QSKIP("built without Qt SVG (qt6-svg-dev): the icon is checked as XML only");
#endif
}

void TestAssets::depotPaths_data() {
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("pixels"); // the picture's size in device pixels
    for (const PictureRun& run : PictureTable) {
        if (run.strip == Strip::None) continue;
        for (int i = run.first; i <= run.last; ++i)
            for (int s : {1, 2}) {
                // the tray icons come in sizes, not scales: at scale 2 the 1x file of the size asked for
                const int size = run.strip == Strip::imgTrayIcon ? run.width : 32;
                const int drawn = run.twice ? s : 1;
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2x").arg(PictureFile(run, i)).arg(s)))
                    << int(run.strip) << i << size << s << QSize(run.width, run.height) * drawn;
            }
    }
}

void TestAssets::depotPaths() {
    // What the shell loads for an element at a scale: the picture that exists, covering the element's
    // size in window pixels at any scale (the device pixel ratio makes up the difference).
    QFETCH(int, strip);
    QFETCH(int, index);
    QFETCH(int, iconSize);
    QFETCH(int, scale);
    QFETCH(QSize, pixels);
    const PicRef ref{Strip(strip), std::int16_t(index)};
    const QImage img(DepotPath(ref, iconSize, scale));
    QVERIFY2(!img.isNull(), qPrintable(DepotPath(ref, iconSize, scale)));
    QCOMPARE(img.size(), pixels);
    if (ref.strip != Strip::imgTrayIcon) QCOMPARE(img.deviceIndependentSize().toSize(), PictureSize(ref));
}

void TestAssets::nothingElseCompiledIn() {
    QStringList table;
    for (const auto& [file, run, scale] : tablePictures())
        table << file;
    QStringList compiled;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next().mid(2);
        if (!file.startsWith(QLatin1String("qt-project.org/"))) compiled << file; // Qt's own
    }
    table.sort();
    compiled.sort();
    QCOMPARE(compiled, table);
}

void TestAssets::alternativesDiffer_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("percent"); // share of pixels that must change; 0 = a label-sized change
    auto pair = [](const QString& a, const QString& b, int percent = 3) {
        QTest::newRow(qPrintable(a + QStringLiteral(" vs ") + b)) << a << b << percent;
    };
    for (int s : {1, 2}) {
        for (const char* strip : {"imgHeader", "imgHeaderX", "imgHeaderV", "imgPunch", "imgCenter"})
            pair(depot(QLatin1String(strip), 0, s), depot(QLatin1String(strip), 1, s));
        pair(depot(QStringLiteral("imgTime"), 11, s), depot(QStringLiteral("imgTime"), 12, s));
        for (int i = 0; i < 10; ++i)
            pair(depot(QStringLiteral("imgFixed"), i, s), depot(QStringLiteral("imgFixed"), i + 10, s));
        for (int k = 1; k <= 12; ++k)
            pair(depot(QStringLiteral("imgPunchUp"), k, s), depot(QStringLiteral("imgPunchDn"), k, s));
        // the announcer states differ only in their label (the dials are checked tick by tick below)
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                pair(depot(QStringLiteral("imgEach"), i, s), depot(QStringLiteral("imgEach"), j, s), 0);
    }
    // the alarm's two states at every icon size
    for (int size : IconSizes) {
        pair(QStringLiteral("depot/imgTrayIcon_0_%1.png").arg(size),
             QStringLiteral("depot/imgTrayIcon_1_%1.png").arg(size));
        pair(QStringLiteral("icons/ICO0_%1.png").arg(size), QStringLiteral("icons/ICO1_%1.png").arg(size));
    }
}

void TestAssets::alternativesDiffer() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, percent);
    const QImage a = load(first), b = load(second);
    QVERIFY(!a.isNull() && !b.isNull());
    QCOMPARE(a.size(), b.size());
    // "Visibly different": the given share of the pixels, and never fewer than 8.
    const int needed = std::max(8, a.width() * a.height() * percent / 100);
    const int changed = differingPixels(a, b);
    QVERIFY2(changed >= needed, qPrintable(QStringLiteral("only %1 pixels differ, want %2").arg(changed).arg(needed)));
}

void TestAssets::alarmOnIsAmber_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    for (int s : {1, 2}) {
        QTest::newRow(qPrintable(QStringLiteral("header %1x").arg(s)))
            << depot(QStringLiteral("imgHeader"), 0, s) << depot(QStringLiteral("imgHeader"), 1, s);
        QTest::newRow(qPrintable(QStringLiteral("centre %1x").arg(s)))
            << depot(QStringLiteral("imgCenter"), 0, s) << depot(QStringLiteral("imgCenter"), 1, s);
    }
    for (int size : IconSizes) {
        QTest::newRow(qPrintable(QStringLiteral("tray %1").arg(size)))
            << QStringLiteral("depot/imgTrayIcon_0_%1.png").arg(size)
            << QStringLiteral("depot/imgTrayIcon_1_%1.png").arg(size);
        QTest::newRow(qPrintable(QStringLiteral("window %1").arg(size)))
            << QStringLiteral("icons/ICO0_%1.png").arg(size) << QStringLiteral("icons/ICO1_%1.png").arg(size);
    }
}

void TestAssets::alarmOnIsAmber() {
    QFETCH(QString, on);
    QFETCH(QString, off);
    const QImage a = load(on), b = load(off);
    QVERIFY(!a.isNull() && !b.isNull());
    // Amber means "alarm on": a fifth of the on picture or 25 pixels, whichever is less, and none when off.
    const int needed = std::min(25, a.width() * a.height() / 5);
    QVERIFY2(amberPixels(a) >= needed, qPrintable(QStringLiteral("%1 amber pixels").arg(amberPixels(a))));
    QCOMPARE(amberPixels(b), 0);
}

void TestAssets::digitSegments_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("big");
    QTest::addColumn<int>("scale");
    for (int s : {1, 2})
        for (int i = 0; i <= 10; ++i) {
            const int mask = i < 10 ? segmentMasks[i] : 0;
            QTest::newRow(qPrintable(QStringLiteral("big %1 at %2x").arg(i).arg(s)))
                << depot(QStringLiteral("imgTime"), i, s) << mask << true << s;
            QTest::newRow(qPrintable(QStringLiteral("small %1 at %2x").arg(i).arg(s)))
                << depot(QStringLiteral("imgSet"), i, s) << mask << false << s;
        }
}

void TestAssets::digitSegments() {
    QFETCH(QString, file);
    QFETCH(int, mask);
    QFETCH(bool, big);
    QFETCH(int, scale);
    const QImage img = load(file);
    QVERIFY(!img.isNull());
    // A pixel in the middle of each segment a..g (in window pixels; at 2x the first device pixel of it).
    const QPoint bigCentres[7] = {{13, 5}, {21, 15}, {21, 35}, {13, 45}, {5, 35}, {5, 15}, {13, 25}};
    const QPoint smallCentres[7] = {{3, 1}, {6, 5}, {6, 12}, {3, 16}, {1, 12}, {1, 5}, {3, 8}};
    const QColor ground = img.pixelColor(0, 0);
    for (int s = 0; s < 7; ++s) {
        const QColor c = img.pixelColor((big ? bigCentres[s] : smallCentres[s]) * scale);
        const bool lit = c.green() > 140;
        QVERIFY2(lit == bool(mask & (1 << s)), qPrintable(QStringLiteral("segment %1").arg(QChar('a' + s))));
        // unlit segments stay faintly visible over the background
        if (!lit)
            QVERIFY2(c != ground && c.green() < ground.green() + 60,
                     qPrintable(QStringLiteral("segment %1 unlit look").arg(QChar('a' + s))));
    }
}

void TestAssets::digitEdgesBlendIntoSkin_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void TestAssets::digitEdgesBlendIntoSkin() {
    // The big digit cells overlap their neighbours by two columns (four device pixels at 2x), and
    // the small digits sit both on the skin and on the dial's corners: their backgrounds must be the
    // colour underneath, to the last device pixel.
    QFETCH(int, scale);
    const int s = scale;
    const QImage skin = load(scaled(QStringLiteral("skin.png"), s));
    const QImage dial = load(depot(QStringLiteral("imgDial"), 0, s));
    QVERIFY(!skin.isNull() && !dial.isNull());
    const QRgb lcd = skin.pixel(112 * s, 34 * s) & 0xFFFFFF;
    for (int i = 0; i <= 12; ++i) {
        const QImage d = load(depot(QStringLiteral("imgTime"), i, s));
        QVERIFY(!d.isNull());
        const QList<int> plain = i <= 10 ? QList<int>{0, 1, 24, 25} : QList<int>{0, 7};
        for (int column : plain)
            for (int x = column * s; x < (column + 1) * s; ++x)
                for (int y = 0; y < d.height(); ++y)
                    QVERIFY2((d.pixel(x, y) & 0xFFFFFF) == lcd,
                             qPrintable(QStringLiteral("imgTime %1 at %2,%3").arg(i).arg(x).arg(y)));
    }
    for (const QPoint& cell : {QPoint(112, 34), QPoint(218, 34), QPoint(112, 96), QPoint(218, 145), QPoint(115, 84)})
        QCOMPARE(skin.pixel(cell * s) & 0xFFFFFF, lcd);
    const QImage small = load(depot(QStringLiteral("imgSet"), 10, s));
    const QImage arrow = load(scaled(QStringLiteral("arrow.png"), s));
    QVERIFY(!small.isNull() && !arrow.isNull());
    QCOMPARE(small.pixel(0, 0) & 0xFFFFFF, skin.pixel(220 * s, 25 * s) & 0xFFFFFF);
    QCOMPARE(small.pixel(0, 0) & 0xFFFFFF, skin.pixel(235 * s + s - 1, 41 * s + s - 1) & 0xFFFFFF);
    QCOMPARE(small.pixel(0, 0) & 0xFFFFFF, dial.pixel(0, 5 * s) & 0xFFFFFF);
    QCOMPARE(small.pixel(0, 0) & 0xFFFFFF, dial.pixel(129 * s + s - 1, 21 * s + s - 1) & 0xFFFFFF);
    QCOMPARE(arrow.pixel(0, 0) & 0xFFFFFF, lcd);
}

void TestAssets::dialCornersMatchButtons_data() {
    QTest::addColumn<int>("dial");
    QTest::addColumn<int>("scale");
    for (int s : {1, 2})
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QStringLiteral("dial %1 at %2x").arg(i).arg(s))) << i << s;
}

void TestAssets::dialCornersMatchButtons() {
    // imgPunch and imgEach are opaque squares over the dial's lower corners: along their top row
    // and outer column they must repeat the dial's own pixels, rim included, on every dial.
    QFETCH(int, dial);
    QFETCH(int, scale);
    const int s = scale;
    const QImage face = load(depot(QStringLiteral("imgDial"), dial, s));
    QVERIFY(!face.isNull());
    struct Corner {
        Strip strip;
        int left;
        int outerColumn;
    };
    for (const Corner& c : {Corner{Strip::imgPunch, 0, 0}, Corner{Strip::imgEach, 107, 29}}) {
        const PictureRun* run = FindPicture(c.strip, 0);
        QVERIFY(run);
        for (int index = run->first; index <= run->last; ++index) {
            const QImage button = load(PictureFile(*run, index, s));
            QVERIFY(!button.isNull());
            const int outer = c.outerColumn * s + (c.outerColumn ? s - 1 : 0); // the outermost device column
            for (int i = 0; i < 30 * s; ++i) {
                QCOMPARE(button.pixel(i, 0) & 0xFFFFFF, face.pixel(c.left * s + i, 107 * s) & 0xFFFFFF);
                QCOMPARE(button.pixel(outer, i) & 0xFFFFFF, face.pixel(c.left * s + outer, 107 * s + i) & 0xFFFFFF);
            }
        }
    }
}

void TestAssets::announcedTicks_data() {
    QTest::addColumn<int>("dial");
    QTest::addColumn<QList<int>>("hours");
    QTest::addColumn<int>("scale");
    for (int s : {1, 2}) {
        const QString at = QStringLiteral(" at %1x").arg(s);
        QTest::newRow(qPrintable("0 off" + at)) << 0 << QList<int>{} << s;
        QTest::newRow(qPrintable("1 every 10" + at)) << 1 << QList<int>{0, 2, 4, 6, 8, 10} << s;
        QTest::newRow(qPrintable("2 every 15" + at)) << 2 << QList<int>{0, 3, 6, 9} << s;
        QTest::newRow(qPrintable("3 every 20" + at)) << 3 << QList<int>{0, 4, 8} << s;
        QTest::newRow(qPrintable("4 every 30" + at)) << 4 << QList<int>{0, 6} << s;
        QTest::newRow(qPrintable("5 every 60" + at)) << 5 << QList<int>{0} << s;
    }
}

void TestAssets::announcedTicks() {
    QFETCH(int, dial);
    QFETCH(QList<int>, hours);
    QFETCH(int, scale);
    const QImage face = load(depot(QStringLiteral("imgDial"), dial, scale));
    QVERIFY(!face.isNull());
    for (int h = 0; h < 12; ++h) {
        // the middle of the tick, on the radius the outer part of every tick covers
        const double a = h * 30.0 * 3.14159265358979 / 180.0;
        const QPoint at(static_cast<int>(std::floor((68.5 + 56.0 * std::sin(a)) * scale)),
                        static_cast<int>(std::floor((68.5 - 56.0 * std::cos(a)) * scale)));
        const QColor c = face.pixelColor(at);
        const bool bright = c.red() > 200 && c.green() > 200 && c.blue() > 200;
        QVERIFY2(bright == hours.contains(h), qPrintable(QStringLiteral("tick at %1 o'clock").arg(h == 0 ? 12 : h)));
    }
}

void TestAssets::defaultLedgerBytes() {
    QFile f(assetPath(QStringLiteral("vakto.dat")));
    QVERIFY2(f.open(QIODevice::ReadOnly), "assets/vakto.dat missing");
    const QByteArray expected("#\th\tm\tproject\r\n"
                              "\r\n"
                              "1\t0\t0\tProject 1\r\n"
                              "2\t0\t0\tProject 2\r\n"
                              "3\t0\t0\tProject 3\r\n"
                              "4\t0\t0\tProject 4\r\n"
                              "5\t0\t0\tProject 5\r\n"
                              "6\t0\t0\tProject 6\r\n"
                              "7\t0\t0\tProject 7\r\n"
                              "8\t0\t0\tProject 8\r\n"
                              "9\t0\t0\tProject 9\r\n"
                              "10\t0\t0\tProject 10\r\n"
                              "11\t0\t0\tProject 11\r\n"
                              "12\t0\t0\tProject 12\r\n");
    QCOMPARE(f.readAll(), expected);
}

void TestAssets::alarmChime() {
    QFile f(assetPath(QStringLiteral("wav/alarm.wav")));
    QVERIFY2(f.open(QIODevice::ReadOnly), "assets/wav/alarm.wav missing");
    const QByteArray wav = f.readAll();
    QVERIFY(wav.size() > 44);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(int(le32(wav, 4)), wav.size() - 8);

    // walk the chunks: fmt first, then data, possibly with others between
    int channels = 0, rate = 0, bits = 0, format = 0;
    QByteArray data;
    for (int at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const int size = int(le32(wav, at + 4));
        QVERIFY2(at + 8 + size <= wav.size(), "chunk runs past the end of the file");
        if (id == "fmt ") {
            format = le16(wav, at + 8);
            channels = le16(wav, at + 10);
            rate = int(le32(wav, at + 12));
            QCOMPARE(int(le16(wav, at + 20)), channels * 2); // block align
            bits = le16(wav, at + 22);
        } else if (id == "data") {
            data = wav.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    QCOMPARE(format, 1);
    QVERIFY(channels == 1 || channels == 2);
    QCOMPARE(rate, 44100);
    QCOMPARE(bits, 16);
    QVERIFY(!data.isEmpty());

    const int frames = data.size() / (2 * channels);
    const double seconds = double(frames) / rate;
    QVERIFY2(seconds >= 1.0 && seconds <= 2.0, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    const int silentFrames = int(std::ceil(0.150 * rate));
    int peak = 0;
    for (int i = 0; i < frames * channels; ++i) {
        const int v = std::abs(int(qint16(le16(data, 2 * i))));
        if (i >= (frames - silentFrames) * channels)
            QVERIFY2(v == 0, qPrintable(QStringLiteral("sample %1 of the final 150 ms is not silent").arg(i)));
        peak = std::max(peak, v);
    }
    QVERIFY2(peak > 32767 / 3, "the chime is too quiet to be heard");
    QVERIFY2(peak < 32767, "the chime clips");
}

QTEST_GUILESS_MAIN(TestAssets)
#include "test_assets.moc"
