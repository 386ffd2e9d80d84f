// The glow label (coloured text with a glow, one click signal per press) and its destruction.

#include "Screenshot.h"
#include "widgets/WgGlowLabel.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QtTest>
#include <memory>

// Checks a label drawn with a coloured glow: its defaults, its click signal, changes of the
// effect, and its end. Mouse presses are sent to the text and beside it, and each must give one
// signal. The drawing is tested by comparing pixels with a plain label of the same style, which a
// radius of zero must match and a larger one must not. The destruction test goes through the
// orders in which widget and parent can disappear.
class TestWgGlowLabel : public QObject
{
    Q_OBJECT

private slots:
    void newLabel();
    void onePressOneClick_data();
    void onePressOneClick();
    void setGlowEffect();
    void radiusZeroDrawsThePlainLabel();
    void destroyedShownAndHidden_data();
    void destroyedShownAndHidden();
    void reviewGlowLabel();
};

void TestWgGlowLabel::newLabel()
{
    WgGlowLabel oGlow;
    QCOMPARE(oGlow.effect().radius(), 16);
    QCOMPARE(oGlow.effect().color(), QColor(255, 0, 0));
    QCOMPARE(oGlow.label()->graphicsEffect(), &oGlow.effect());
    QCOMPARE(oGlow.layout()->indexOf(oGlow.label()), 0);
    QCOMPARE(oGlow.layout()->contentsMargins(), QMargins());
    QCOMPARE(oGlow.styleSheet(),
             QString("QLabel {color:#ffff00;font-size:20px;font-weight:900;font-family:\"arial\";"
                     "padding-left:10px;padding-right:10px;}"));
    oGlow.setLabelText("3D");
    QCOMPARE(oGlow.label()->text(), QString("3D"));
}

void TestWgGlowLabel::onePressOneClick_data()
{
    QTest::addColumn<bool>("onText");
    QTest::newRow("on the text") << true;
    QTest::newRow("beside the text") << false;
}

void TestWgGlowLabel::onePressOneClick()
{
    QFETCH(bool, onText);

    WgGlowLabel oGlow;
    oGlow.setLabelText("FIX");
    oGlow.label()->setFixedWidth(80);
    // The label takes the left 80 of 240 pixels, so the press at x 200 lands on the surrounding
    // widget and not on the text.
    oGlow.layout()->setAlignment(oGlow.label(), Qt::AlignLeft);
    oGlow.resize(240, 50);
    oGlow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oGlow));
    QSignalSpy oClicked(&oGlow, &WgGlowLabel::clicked);
    if (onText)
        QTest::mousePress(oGlow.label(), Qt::LeftButton);
    else
        QTest::mousePress(&oGlow, Qt::LeftButton, Qt::NoModifier, QPoint(200, 25));
    // Qt passes a mouse press that a child ignores on to its parent, so a press on the text might
    // be reported twice or not at all. Exactly one signal is expected either way.
    QCOMPARE(oClicked.count(), 1);
}

void TestWgGlowLabel::setGlowEffect()
{
    WgGlowLabel oGlow;
    oGlow.setGlowEffect(6, 0x00FF80);
    QCOMPARE(oGlow.effect().radius(), 6);
    // The number holds only red, green and blue. Its top byte is zero and must not be taken as
    // alpha, or the glow would be invisible.
    QCOMPARE(oGlow.effect().color(), QColor(0x00, 0xFF, 0x80, 0xFF));
    QCOMPARE(oGlow.label()->graphicsEffect(), &oGlow.effect());
}

void TestWgGlowLabel::radiusZeroDrawsThePlainLabel()
{
    WgGlowLabel oGlow;
    oGlow.setLabelText("GPS");
    oGlow.setGlowEffect(0, 0x00FF00);
    oGlow.setFixedSize(120, 40);

    // The same text in a label without effect, styled and laid out the same way.
    QWidget oPlain;
    // Taken from the glow label and not written out again, so the two cannot differ in font,
    // colour or padding.
    oPlain.setStyleSheet(oGlow.styleSheet());
    auto* poLayout = new QHBoxLayout(&oPlain);
    poLayout->setContentsMargins(0, 0, 0, 0);
    auto* poLabel = new WgLabel(&oPlain);
    poLabel->setText("GPS");
    poLayout->addWidget(poLabel);
    oPlain.setFixedSize(120, 40);

    oGlow.show();
    oPlain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oGlow));
    QVERIFY(QTest::qWaitForWindowExposed(&oPlain));
    // Both pictures are brought to one format, so that the comparison is about pixels alone.
    const QImage oGlowImage = oGlow.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage oPlainImage = oPlain.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(oGlowImage, oPlainImage);

    // With a radius the glow shows where the plain label has only background.
    oGlow.setGlowEffect(8, 0x00FF00);
    // grab() draws the widget afresh, so the new radius is already in this picture.
    QVERIFY(oGlow.grab().toImage().convertToFormat(QImage::Format_ARGB32) != oPlainImage);
}

void TestWgGlowLabel::destroyedShownAndHidden_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("withParent");
    QTest::newRow("hidden, alone") << false << false;
    QTest::newRow("shown, alone") << true << false;
    QTest::newRow("shown, in a parent") << true << true;
}

void TestWgGlowLabel::destroyedShownAndHidden()
{
    QFETCH(bool, shown);
    QFETCH(bool, withParent);

    // The parts are members: the effect must leave the label before the label goes, and the
    // parent must not delete them a second time.
    auto poParent = std::make_unique<QWidget>();
    // Without a parent the widget belongs to the test, which deletes it below; with one, the
    // parent does. The QPointer shows in both cases whether it is gone.
    QPointer<WgGlowLabel> poGlow = new WgGlowLabel(withParent ? poParent.get() : nullptr);
    poGlow->setLabelText("NMEA");
    if (shown) {
        QWidget* poTop = withParent ? poParent.get() : poGlow.data();
        poTop->show();
        QVERIFY(QTest::qWaitForWindowExposed(poTop));
        // Forces a drawing through the effect, so the widget is destroyed after the effect has
        // really been used.
        poGlow->grab();
    }
    if (withParent)
        poParent.reset();
    else
        delete poGlow.data();
    QVERIFY(!poGlow);
}

void TestWgGlowLabel::reviewGlowLabel()
{
    QWidget oWindow;
    oWindow.setObjectName("review");
    // Limited to this one object by its name, so the glow label keeps its own style.
    oWindow.setStyleSheet("QWidget#review {background-color:#202a36;}");
    auto* poLayout = new QHBoxLayout(&oWindow);
    auto* poGlow = new WgGlowLabel(&oWindow);
    poGlow->setLabelText("3D FIX");
    poLayout->addWidget(poGlow);
    oWindow.resize(220, 80);
    oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWindow));
    VERIFY_SCREENSHOT(&oWindow, "widgets", "WgGlowLabel");
}

QTEST_MAIN(TestWgGlowLabel)
#include "tst_WgGlowLabel.moc"
