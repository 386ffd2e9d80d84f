// The small widgets and helpers: focus-free delegate, glow effect, tool button, widget-tree helpers.

#include "widgets/CStyledItemDelegate.h"
#include "widgets/CToolButton.h"
#include "widgets/ObjGlowGraphEffect.h"
#include "widgets/QtObjExtension.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Counts the focus frames that the style is asked to draw, and what the item views asked for.
class CountingStyle : public QProxyStyle
{
public:
    // The proxy takes ownership of the Fusion style. Naming one style keeps the counts independent
    // of the platform's default.
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    void drawPrimitive(PrimitiveElement eElement, const QStyleOption* poOption, QPainter* poPainter,
                       const QWidget* poWidget) const override
    {
        // The call is counted and then passed on, so the drawing itself stays as Fusion does it.
        if (eElement == PE_FrameFocusRect)
            ++iFocusFrames;
        QProxyStyle::drawPrimitive(eElement, poOption, poPainter, poWidget);
    }

    void drawControl(ControlElement eElement, const QStyleOption* poOption, QPainter* poPainter,
                     const QWidget* poWidget) const override
    {
        // The base style draws an item's focus frame while it handles this element and asks for it
        // through the proxy, which is how the frame reaches drawPrimitive above.
        if (eElement == CE_ItemViewItem) {
            ++iItems;
            if (poOption->state & State_Selected)
                ++iSelectedItems;
        }
        QProxyStyle::drawControl(eElement, poOption, poPainter, poWidget);
    }

    // The counters are mutable because the style's drawing functions are const.
    mutable int iFocusFrames = 0;
    mutable int iItems = 0;
    mutable int iSelectedItems = 0;
};

// Counts the events that reach the widgets it filters.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject* poWatched, QEvent* poEvent) override
    {
        // Only User events are recorded, so the show, polish and layout events that Qt sends by
        // itself can't disturb the list.
        if (poEvent->type() == QEvent::User)
            lstSeen << poWatched;
        // Returning false lets the event go on to the widget.
        return false;
    }
    // Watched objects in order of arrival, with one entry for each event; the list doesn't own
    // them.
    QList<QObject*> lstSeen;
};

// Draws a blue 20 x 20 square in the middle of a transparent image, through the effect if one is
// given. The effect dies with the scene on return, so a caller must set it up beforehand and not
// touch it afterwards.
QImage renderItem(QGraphicsEffect* poEffect)
{
    QGraphicsScene oScene(0, 0, 80, 80);
    QGraphicsRectItem* poItem = oScene.addRect(30, 30, 20, 20, QPen(Qt::NoPen), QBrush(Qt::blue));
    if (poEffect)
        poItem->setGraphicsEffect(poEffect);  // the item owns it
    QImage oImage(80, 80, QImage::Format_ARGB32_Premultiplied);
    // The background must be fully transparent, as the glow tests read alpha to tell drawn pixels
    // from untouched ones.
    oImage.fill(0);
    QPainter oPainter(&oImage);
    // Source and target have the same size, so scene coordinates are also pixel coordinates.
    oScene.render(&oPainter, QRectF(0, 0, 80, 80), QRectF(0, 0, 80, 80));
    return oImage;
}

} // namespace

class TestWidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void delegateDrawsNoFocusFrame_data();
    void delegateDrawsNoFocusFrame();
    void delegateInTableView();
    void glowBoundingRect_data();
    void glowBoundingRect();
    void glowDefaults();
    void glowRadiusZeroIsSource();
    void glowSurroundsSourceOnEverySide();
    void toolButtonSignalsEnter();
    void newToolBtn();
    void newToolBtns();
    void newToolBtnArrayOwnedByParent();
    void blockSignalsRecursively();
    void tableColumnWidths();
    void clearLayout();
    void hideWgs_data();
    void hideWgs();
    void eventFilters_data();
    void eventFilters();
};

void TestWidgetHelpers::delegateDrawsNoFocusFrame_data()
{
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("selected");
    QTest::newRow("base delegate draws it") << false << false;
    QTest::newRow("ours") << true << false;
    QTest::newRow("ours selected") << true << true;
}

void TestWidgetHelpers::delegateDrawsNoFocusFrame()
{
    QFETCH(bool, ours);
    QFETCH(bool, selected);
    // setStyle doesn't take ownership, so the style is declared before the view and outlives it.
    CountingStyle oStyle;
    QWidget oView;
    oView.setStyle(&oStyle);
    QStandardItemModel oModel(1, 1);
    oModel.setData(oModel.index(0, 0), "item");

    QStyleOptionViewItem oOption;
    // initFrom overwrites the rectangle and the state, so both are set after it. The view is never
    // shown and has no focus of its own, hence the flag set by hand.
    oOption.initFrom(&oView);
    // The delegate takes its style from this widget; without it the application's style would draw
    // and nothing would be counted.
    oOption.widget = &oView;
    oOption.rect = QRect(0, 0, 80, 20);
    oOption.state |= QStyle::State_HasFocus | QStyle::State_Enabled;
    if (selected)
        oOption.state |= QStyle::State_Selected;

    QImage oImage(80, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter oPainter(&oImage);
    CStyledItemDelegate oOurs;
    QStyledItemDelegate oBase;
    (ours ? static_cast<QStyledItemDelegate&>(oOurs) : oBase).paint(&oPainter, oOption, oModel.index(0, 0));

    // One item draw proves that the delegate painted through the counting style. Without this
    // check, zero focus frames could also mean that nothing was drawn.
    QCOMPARE(oStyle.iItems, 1);
    if (ours)
        QCOMPARE(oStyle.iFocusFrames, 0);
    else
        QVERIFY(oStyle.iFocusFrames > 0);
    // Selection is kept.
    QCOMPARE(oStyle.iSelectedItems, selected ? 1 : 0);
}

void TestWidgetHelpers::delegateInTableView()
{
    CountingStyle oStyle;
    QStandardItemModel oModel(3, 2);
    QTableView oView;
    oView.setStyle(&oStyle);
    oView.setModel(&oModel);
    CStyledItemDelegate oDelegate;
    oView.setItemDelegate(&oDelegate);
    oView.resize(300, 200);
    oView.show();
    oView.activateWindow();
    // In an inactive window the view can't gain focus, and a count of zero frames would then prove
    // nothing, so the test is skipped.
    if (!QTest::qWaitForWindowActive(&oView))
        QSKIP("the platform gives the window no focus");
    oView.setFocus();
    oView.setCurrentIndex(oModel.index(1, 1));
    QTRY_VERIFY(oView.hasFocus());
    // Showing and focusing the view may already have painted items, so the counters restart just
    // before the paint under test.
    oStyle.iFocusFrames = 0;
    oStyle.iItems = 0;
    // repaint draws at once rather than through the event loop, so the counts are ready on the
    // next line.
    oView.viewport()->repaint();
    QVERIFY(oStyle.iItems > 0);
    QCOMPARE(oStyle.iFocusFrames, 0);
}

void TestWidgetHelpers::glowBoundingRect_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QRectF>("expected");
    // The radius is added on each side: x 10 - 4 = 6, y 20 - 4 = 16, width 100 + 8 = 108, height
    // 50 + 8 = 58.
    QTest::newRow("radius 4") << 4 << QRectF(6, 16, 108, 58);
    QTest::newRow("radius 0") << 0 << QRectF(10, 20, 100, 50);
    QTest::newRow("radius 10") << 10 << QRectF(0, 10, 120, 70);
}

void TestWidgetHelpers::glowBoundingRect()
{
    QFETCH(int, radius);
    QFETCH(QRectF, expected);
    ObjGlowGraphEffect oEffect;
    oEffect.setRadius(radius);
    QCOMPARE(oEffect.boundingRectFor(QRectF(10, 20, 100, 50)), expected);
}

void TestWidgetHelpers::glowDefaults()
{
    QObject oParent;
    // The parent on the stack deletes the effect at the end of the test.
    auto* poEffect = new ObjGlowGraphEffect(&oParent);
    QCOMPARE(poEffect->parent(), &oParent);
    QCOMPARE(poEffect->radius(), 0);
    QCOMPARE(poEffect->color(), QColor(255, 255, 255, 255));
    poEffect->setGlowColor(QColor(1, 2, 3));
    QCOMPARE(poEffect->color(), QColor(1, 2, 3));
}

void TestWidgetHelpers::glowRadiusZeroIsSource()
{
    // The same square without an effect is the reference image.
    const QImage oPlain = renderItem(nullptr);
    auto* poEffect = new ObjGlowGraphEffect();
    // A colour unlike the square's makes any stray glow show up in the comparison.
    poEffect->setGlowColor(Qt::red);
    QCOMPARE(renderItem(poEffect), oPlain);
}

void TestWidgetHelpers::glowSurroundsSourceOnEverySide()
{
    auto* poEffect = new ObjGlowGraphEffect();
    // Set before rendering, because renderItem gives the effect away. Radius 6 around pixels
    // 30..49 allows a glow over 24..55.
    poEffect->setRadius(6);
    poEffect->setGlowColor(Qt::red);
    const QImage oImage = renderItem(poEffect);

    // The source (30..49) is drawn on top, unchanged.
    QCOMPARE(oImage.pixel(40, 40), QColor(Qt::blue).rgba());
    // A red glow just outside each side, the top and left included.
    const QPoint aoOutside[] = {{27, 40}, {40, 27}, {52, 40}, {40, 52}};
    // The four points lie three pixels outside the square, 30 - 27 and 52 - 49, well within the
    // radius of 6. One point per side catches a glow that is shifted or cut off.
    for (const QPoint& oPoint : aoOutside) {
        const QRgb uPixel = oImage.pixel(oPoint);
        QVERIFY2(qAlpha(uPixel) > 0, qPrintable(QString("no glow at %1,%2").arg(oPoint.x()).arg(oPoint.y())));
        // More red than blue shows that the glow has the set colour and isn't just a blurred copy
        // of the blue square.
        QVERIFY(qRed(uPixel) > qBlue(uPixel));
    }
    // Far away nothing is drawn.
    QCOMPARE(qAlpha(oImage.pixel(5, 5)), 0);
}

void TestWidgetHelpers::toolButtonSignalsEnter()
{
    CToolButton oButton;
    QCOMPARE(oButton.parent(), nullptr);
    QSignalSpy oSpy(&oButton, &CToolButton::signalMouseEnter);
    QEvent oEnter(QEvent::Enter);
    // sendEvent delivers at once, so the signal can be counted without showing the button or
    // moving a pointer.
    QApplication::sendEvent(&oButton, &oEnter);
    QCOMPARE(oSpy.count(), 1);
}

void TestWidgetHelpers::newToolBtn()
{
    // The button comes back without a parent, so the caller owns it and the scoped pointer deletes
    // it.
    QScopedPointer<QToolButton> poButton(QtObjExtension::NewToolBtn("tool", 3, 24));
    // The object name is the given prefix followed by the index.
    QCOMPARE(poButton->objectName(), QString("tool3"));
    QCOMPARE(poButton->parent(), nullptr);
    QCOMPARE(poButton->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(poButton->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // Equal minimum and maximum sizes pin the button to a 24 pixel square.
    QCOMPARE(poButton->minimumSize(), QSize(24, 24));
    QCOMPARE(poButton->maximumSize(), QSize(24, 24));
}

void TestWidgetHelpers::newToolBtns()
{
    QToolButton* apoButtons[3] = {nullptr, nullptr, nullptr};
    // The caller supplies the array and the function fills its slots; names count from 0.
    QtObjExtension::NewToolBtns(apoButtons, "btnTool", 3, 16);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(apoButtons[i]);
        QCOMPARE(apoButtons[i]->objectName(), QString("btnTool%1").arg(i));
        QCOMPARE(apoButtons[i]->maximumSize(), QSize(16, 16));
        // Each button is deleted singly, which is valid only because each is an allocation of its
        // own.
        delete apoButtons[i];
    }
}

void TestWidgetHelpers::newToolBtnArrayOwnedByParent()
{
    // Four slots are passed for three buttons; the last must stay null, which shows that the
    // function stops at the count.
    QToolButton* apoButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QtObjExtension::NewToolBtnArray(apoButtons, "btnArr", 3, 40, 20);
    QCOMPARE(apoButtons[3], nullptr);
    // A QPointer turns null when its object is destroyed. The array stands outside the inner block
    // so that it can be read after the parent is gone.
    QPointer<QToolButton> apoWatch[3];
    {
        QWidget oParent;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(apoButtons[i]);
            QCOMPARE(apoButtons[i]->objectName(), QString("btnArr%1").arg(i));
            QCOMPARE(apoButtons[i]->minimumSize(), QSize(40, 20));
            QCOMPARE(apoButtons[i]->maximumSize(), QSize(40, 20));
            QCOMPARE(apoButtons[i]->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            // From here on the parent owns the button and deletes it when the block ends.
            apoButtons[i]->setParent(&oParent);
            apoWatch[i] = apoButtons[i];
        }
        // The parent deletes each button on its own; the sanitizer sees any bad free.
    }
    for (const auto& poWatch : apoWatch)
        QVERIFY(poWatch.isNull());
}

void TestWidgetHelpers::blockSignalsRecursively()
{
    QWidget oTop;
    // Three levels are needed: a version that reached only direct children would leave the
    // grandchild unblocked.
    auto* poChild = new QWidget(&oTop);
    auto* poGrandChild = new QPushButton(poChild);
    QtObjExtension::SetWgBlockSignals(&oTop, true);
    QVERIFY(oTop.signalsBlocked());
    QVERIFY(poChild->signalsBlocked());
    QVERIFY(poGrandChild->signalsBlocked());
    QSignalSpy oSpy(poGrandChild, &QPushButton::clicked);
    // click() would normally emit clicked; the spy stays at 0 because the button's own signals are
    // blocked.
    poGrandChild->click();
    QCOMPARE(oSpy.count(), 0);
    QtObjExtension::SetWgBlockSignals(&oTop, false);
    QVERIFY(!oTop.signalsBlocked());
    QVERIFY(!poGrandChild->signalsBlocked());
    // The same spy now hears one click, so unblocking also reached the lowest level.
    poGrandChild->click();
    QCOMPARE(oSpy.count(), 1);
    // A null top widget must be accepted and do nothing.
    QtObjExtension::SetWgBlockSignals(nullptr, true);
}

void TestWidgetHelpers::tableColumnWidths()
{
    QStandardItemModel oModel(2, 3);
    QTableView oView;
    oView.setModel(&oModel);
    // Three different widths, so that a mixed-up column shows.
    const int aiWidths[] = {50, 61, 72};
    // The model has to be set first, since the header has no columns to resize without it.
    QtObjExtension::SetTableViewColumnWidth(&oView, aiWidths, 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(oView.columnWidth(i), aiWidths[i]);
}

void TestWidgetHelpers::clearLayout()
{
    QLayout* poNone = nullptr;
    // Both forms of nothing are accepted: a pointer to a null layout here, and a null pointer to
    // the layout below.
    QtObjExtension::ClearLayout(&poNone);
    QCOMPARE(poNone, nullptr);
    QtObjExtension::ClearLayout(nullptr);

    QWidget oHost;
    // Held as a QLayout* because ClearLayout takes its address and sets the caller's pointer to
    // null.
    QLayout* poLayout = new QHBoxLayout(&oHost);
    QPointer<QPushButton> poFirst = new QPushButton("a");
    QPointer<QPushButton> poSecond = new QPushButton("b");
    // As the layout is already installed on oHost, adding a button makes oHost its parent; that
    // ownership must survive the clearing.
    poLayout->addWidget(poFirst);
    poLayout->addWidget(poSecond);
    // The stretch adds an item that is neither a widget nor a layout, so clearing has to cope with
    // all three kinds.
    static_cast<QHBoxLayout*>(poLayout)->addStretch();
    QPointer<QHBoxLayout> poNested = new QHBoxLayout();
    // The outer layout becomes the parent of the nested one and would delete it along with itself
    // unless it is taken out first.
    static_cast<QHBoxLayout*>(poLayout)->addLayout(poNested);

    QtObjExtension::ClearLayout(&poLayout);
    QCOMPARE(poLayout, nullptr);
    QCOMPARE(oHost.layout(), nullptr);
    // The widgets stay with their parent, and the nested layout is handed back unharmed.
    QVERIFY(!poFirst.isNull());
    QVERIFY(!poSecond.isNull());
    QCOMPARE(poFirst->parentWidget(), &oHost);
    QVERIFY(!poNested.isNull());
    // Without a parent nobody else frees the nested layout, so the test deletes it.
    QCOMPARE(poNested->parent(), nullptr);
    delete poNested;
}

void TestWidgetHelpers::hideWgs_data()
{
    QTest::addColumn<bool>("recursive");
    QTest::newRow("direct children") << false;
    QTest::newRow("all descendants") << true;
}

void TestWidgetHelpers::hideWgs()
{
    QFETCH(bool, recursive);
    QWidget oTop;
    auto* poChild = new QWidget(&oTop);
    auto* poGrandChild = new QWidget(poChild);
    // New widgets start out hidden; showing the top also shows the children made so far, which
    // gives isHidden below something to change.
    oTop.show();
    QtObjExtension::HideWgs(&oTop, recursive ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly);
    QVERIFY(poChild->isHidden());
    // isHidden tells whether the widget itself was hidden, not whether an ancestor was, so with
    // direct children only it stays false for the grandchild.
    QCOMPARE(poGrandChild->isHidden(), recursive);
    QVERIFY(!oTop.isHidden());
}

void TestWidgetHelpers::eventFilters_data()
{
    QTest::addColumn<bool>("recursive");
    QTest::newRow("direct children") << false;
    QTest::newRow("all descendants") << true;
}

void TestWidgetHelpers::eventFilters()
{
    QFETCH(bool, recursive);
    QWidget oTop;
    auto* poChild = new QWidget(&oTop);
    auto* poGrandChild = new QWidget(poChild);
    EventCounter oCounter;
    QtObjExtension::SetWgsEventFilter(&oTop, &oCounter,
                                      recursive ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly);
    // The top gets the event too, but is missing from the expected list: the filter belongs on the
    // widgets below it, not on the one passed in.
    for (QWidget* poWidget : {&oTop, poChild, poGrandChild}) {
        QEvent oEvent(QEvent::User);
        QApplication::sendEvent(poWidget, &oEvent);
    }
    // The order matters in the comparison and matches the order of sending, child before
    // grandchild.
    QList<QObject*> lstExpected = {poChild};
    if (recursive)
        lstExpected << poGrandChild;
    QCOMPARE(oCounter.lstSeen, lstExpected);
}

QTEST_MAIN(TestWidgetHelpers)
#include "tst_WidgetHelpers.moc"
