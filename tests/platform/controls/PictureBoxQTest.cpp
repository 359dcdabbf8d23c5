// The picture-box control paints into its backing image in twips: lines, a filled circle, a flood
// fill bounded by the fore colour, and Cls.

#include "PictureBoxWidget.h"
#include "RgbColor.h"

#include <QtTest>

class PictureBoxQTest : public QObject {
    Q_OBJECT

private slots:
    void drawsInTwipsOnItsImage();
};

void PictureBoxQTest::drawsInTwipsOnItsImage()
{
    PictureBoxWidget box;
    box.resize(200, 100);
    QCOMPARE(box.image().size(), QSize(200, 100));
    const double tx = box.TwipsPerPixelX();
    const double ty = box.TwipsPerPixelY();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);

    box.Line(10 * tx, 50 * ty, 110 * tx, 50 * ty, 0x0000FF);
    QCOMPARE(box.image().pixel(60, 50), red);
    QCOMPARE(box.image().pixel(60, 45), white);

    // A closed square of the fore colour, flooded from inside: inside blue, outside untouched.
    box.ForeColor = 0;
    box.FillColor = 0xFF0000;
    for (auto [x1, y1, x2, y2] : {std::array{120, 10, 180, 10}, std::array{180, 10, 180, 70},
                                  std::array{180, 70, 120, 70}, std::array{120, 70, 120, 10}})
        box.Line(x1 * tx, y1 * ty, x2 * tx, y2 * ty, 0);
    box.Flood(150 * tx, 40 * ty);
    QCOMPARE(box.image().pixel(150, 40), blue);
    QCOMPARE(box.image().pixel(125, 15), blue);
    QCOMPARE(box.image().pixel(190, 40), white);
    QCOMPARE(box.image().pixel(120, 40), qRgb(0, 0, 0));

    // A filled circle: its centre takes the fill colour.
    box.FillStyle = 0;
    box.FillColor = 0x00FF00;
    box.Circle(40 * tx, 20 * ty, 8 * tx);
    QCOMPARE(box.image().pixel(40, 20), qRgb(0, 255, 0));

    // Non-finite coordinates draw nothing; Cls clears everything.
    box.Line(qInf(), 0, 10, 10, 0);
    box.Cls();
    QCOMPARE(box.image().pixel(60, 50), white);
    QCOMPARE(box.image().pixel(150, 40), white);
}

QTEST_MAIN(PictureBoxQTest)
#include "PictureBoxQTest.moc"
