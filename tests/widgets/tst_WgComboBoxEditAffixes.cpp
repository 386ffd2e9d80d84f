// The combo box whose last item takes a value of the user's own, with prefix and postfix
// labels inside its edit; and the line edit with the same labels.

#include "Screenshot.h"
#include "widgets/WgComboBoxEditAffixes.h"
#include "widgets/WgLineEditAffixes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Items A and B with their values, and a last item for other values.
struct Fixture {
    QWidget oWindow;
    // A child of oWindow, which deletes it along with the fixture; the tests never delete it
    // themselves.
    WgComboBoxEditAffixes* poCombo = nullptr;

    explicit Fixture(const char* pcPrefix = "$", const char* pcPostfix = "kn")
    {
        poCombo = new WgComboBoxEditAffixes(&oWindow);
        poCombo->addItem("A", "a");
        poCombo->addItem("B", "b");
        // Index 2 in the tests. It has an empty value of its own, and choosing it is what makes
        // the combo box editable.
        poCombo->addItem("Other", QString());
        // Gives the tests a known custom text, which they expect back in the edit as soon as the
        // last item is chosen.
        poCombo->setCustomText("12.5", false);
        poCombo->setPlaceholder("speed");
        poCombo->setEditRule(QRegExp("[0-9.]{0,5}"));
        poCombo->setPrefixValue(pcPrefix);
        poCombo->setPostfixValue(pcPostfix);
        poCombo->setGeometry(10, 10, 200, 30);
        oWindow.resize(240, 60);
    }
};

// Objects given to deleteLater() die only when their event is delivered, and a running test does
// not return to the event loop by itself. Naming the event type here delivers those events at
// once, for all objects.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Both divisions drop the remainder, so the order of the terms matters to the pixel. For a host 30
// high and a label 15 high it gives 29 / 2 - 15 / 2 = 14 - 7 = 7.
int centredTop(int iHostHeight, const QLabel* poLabel)
{
    return (iHostHeight - 1) / 2 - poLabel->height() / 2;
}

} // namespace

// Each test builds its own widgets, so no selection or custom text carries over from one to the
// next.
class TestWgComboBoxEditAffixes : public QObject
{
    Q_OBJECT

private slots:
    void choosingAnItem_data();
    void choosingAnItem();
    void choosingLastAgainRestoresCustomText();
    void setText_data();
    void setText();
    void knownValueAfterCustomKeepsIt();
    void setTextWithoutItems();
    void comboLabelGeometry();
    void noAffixesNoLabels();
    void editableCycles();
    void validatorReplaced();
    void sizePolicyAndParent_data();
    void sizePolicyAndParent();
    void lineEditLabels();
    void lineEditNullText();
    void reviewEditableCombo();
};

// QtTest finds this by its _data suffix and runs choosingAnItem once for each row.
void TestWgComboBoxEditAffixes::choosingAnItem_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("editable");
    QTest::newRow("last item: editable") << 2 << true;
    QTest::newRow("A: not editable") << 0 << false;
    QTest::newRow("B: not editable") << 1 << false;
}

void TestWgComboBoxEditAffixes::choosingAnItem()
{
    QFETCH(int, index);
    QFETCH(bool, editable);

    Fixture oFix;
    oFix.oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFix.oWindow));
    // Adding the first item has already made index 0 current. Going to B first makes the step to A
    // or to the last item a real change, without which QComboBox emits no currentIndexChanged.
    oFix.poCombo->setCurrentIndex(1);
    oFix.poCombo->setCurrentIndex(index);
    QCOMPARE(oFix.poCombo->isEditable(), editable);
    if (!editable)
        return;
    QLineEdit* poEdit = oFix.poCombo->lineEdit();
    QCOMPARE(poEdit->text(), QString("12.5"));
    QCOMPARE(poEdit->placeholderText(), QString("speed"));
    // The cast gives null for a missing validator as well as for one of another class, so it is
    // checked before regExp() is called on it.
    auto* poValidator = qobject_cast<const QRegExpValidator*>(poEdit->validator());
    QVERIFY(poValidator);
    QCOMPARE(poValidator->regExp().pattern(), QString("[0-9.]{0,5}"));
    // Qt gives an editable combo box a completer of its own, so null means that it has been taken
    // off again.
    QVERIFY(!oFix.poCombo->completer());
    QCOMPARE(oFix.poCombo->currentIndex(), 2);
    QVERIFY(oFix.poCombo->prefixLabel());
    QCOMPARE(oFix.poCombo->prefixLabel()->text(), QString("$"));
    QCOMPARE(oFix.poCombo->prefixLabel()->parent(), poEdit);
    QVERIFY(oFix.poCombo->prefixLabel()->isVisible());
    QCOMPARE(oFix.poCombo->postfixLabel()->text(), QString("kn"));

    // Back to A: read-only again, and the labels go with the edit.
    oFix.poCombo->setCurrentIndex(0);
    QVERIFY(!oFix.poCombo->isEditable());
    // QComboBox hands its old line edit to deleteLater(), and the labels are children of that
    // edit. Until the pending deletions have run, the label getters could still find them.
    flushDeferredDeletes();
    QVERIFY(!oFix.poCombo->prefixLabel());
    QVERIFY(!oFix.poCombo->postfixLabel());
}

void TestWgComboBoxEditAffixes::choosingLastAgainRestoresCustomText()
{
    Fixture oFix;
    oFix.poCombo->setCurrentIndex(2);
    // setText() on the edit emits textChanged but not textEdited, as typing would. The test
    // expects 99 to be dropped, not kept as the custom text.
    oFix.poCombo->lineEdit()->setText("99");
    // Index 2 is current already, so setCurrentIndex(2) would emit nothing. Emitting activated by
    // hand stands for the user picking the same item again.
    emit oFix.poCombo->activated(2);
    QCOMPARE(oFix.poCombo->lineEdit()->text(), QString("12.5"));
    emit oFix.poCombo->activated(0);  // not the last item: nothing
    QVERIFY(oFix.poCombo->isEditable());
}

void TestWgComboBoxEditAffixes::setText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("customText");

    QTest::newRow("value of B: silent selection") << QByteArray("b") << 1 << false << "12.5";
    QTest::newRow("value of A: silent selection") << QByteArray("a") << 0 << false << "12.5";
    QTest::newRow("unknown: last item, shown") << QByteArray("7.25") << 2 << true << "7.25";
    // "B" is the shown text of the second item, but its value is "b". Ending on index 2 proves
    // that the search goes by value, not by text, and minds the case.
    QTest::newRow("compared byte for byte") << QByteArray("B") << 2 << true << "B";
}

void TestWgComboBoxEditAffixes::setText()
{
    QFETCH(QByteArray, value);
    QFETCH(int, index);
    QFETCH(bool, editable);
    QFETCH(QString, customText);

    Fixture oFix;
    // Made after the fixture, so the index change from adding the first item is not counted.
    // qOverload is needed because the signal exists with an int and with a QString argument.
    QSignalSpy oChanged(oFix.poCombo, qOverload<int>(&QComboBox::currentIndexChanged));
    oFix.poCombo->setText(value.constData());
    QCOMPARE(oFix.poCombo->currentIndex(), index);
    QCOMPARE(oChanged.count(), 0);  // blocked: no slot hears of it
    QCOMPARE(oFix.poCombo->isEditable(), editable);
    QCOMPARE(oFix.poCombo->customText(), customText);
    if (editable)
        QCOMPARE(oFix.poCombo->lineEdit()->text(), customText);
}

void TestWgComboBoxEditAffixes::knownValueAfterCustomKeepsIt()
{
    Fixture oFix;
    // Removes the fixture's 12.5, since a known value is taken over as custom text only when there
    // is none.
    oFix.poCombo->setCustomText(QString(), false);
    oFix.poCombo->setText("a");  // no custom text yet: the value is kept as one
    QCOMPARE(oFix.poCombo->customText(), QString("a"));
    // An unknown value, so it replaces "a" as the custom text. The known value "b" that follows
    // only selects index 1, because the custom text is no longer empty.
    oFix.poCombo->setText("31");
    oFix.poCombo->setText("b");
    QCOMPARE(oFix.poCombo->currentIndex(), 1);
    QVERIFY(!oFix.poCombo->isEditable());
    QCOMPARE(oFix.poCombo->customText(), QString("31"));
    // Choosing the last item brings 31 back into the edit, although "b" was set after it.
    oFix.poCombo->setCurrentIndex(2);
    QCOMPARE(oFix.poCombo->lineEdit()->text(), QString("31"));
}

void TestWgComboBoxEditAffixes::setTextWithoutItems()
{
    // Without items the current index is -1 and there is no last item to go to. The value must
    // still end up both in the edit and in the custom text.
    WgComboBoxEditAffixes oCombo;
    oCombo.setText("abc");
    QVERIFY(oCombo.isEditable());
    QCOMPARE(oCombo.lineEdit()->text(), QString("abc"));
    QCOMPARE(oCombo.customText(), QString("abc"));
}

void TestWgComboBoxEditAffixes::comboLabelGeometry()
{
    Fixture oFix;
    oFix.oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFix.oWindow));
    // The labels live inside the edit, so there is nothing to measure until the last item has made
    // the combo box editable.
    oFix.poCombo->setCurrentIndex(2);
    const QLabel* poPrefix = oFix.poCombo->prefixLabel();
    const QLabel* poPostfix = oFix.poCombo->postfixLabel();
    QVERIFY(poPrefix && poPostfix);
    QCOMPARE(poPrefix->pos(), QPoint(0, centredTop(30, poPrefix)));
    // The 200 and 30 are the size of the combo box from the fixture, not that of its edit. A
    // postfix label 20 wide would start at 200 - 20 - 31 = 149.
    QCOMPARE(poPostfix->pos(), QPoint(200 - poPostfix->width() - 31, centredTop(30, poPostfix)));
    // Only the prefix pushes the text aside; the postfix adds nothing to the right margin.
    QCOMPARE(oFix.poCombo->lineEdit()->textMargins(), QMargins(poPrefix->width(), 0, 0, 0));
}

void TestWgComboBoxEditAffixes::noAffixesNoLabels()
{
    Fixture oFix("", "");
    oFix.poCombo->setCurrentIndex(2);
    QVERIFY(oFix.poCombo->isEditable());
    QVERIFY(!oFix.poCombo->prefixLabel());
    QVERIFY(!oFix.poCombo->postfixLabel());
    // Looks past the two getters, so a label that was made but is not returned by them would fail
    // the test too.
    QCOMPARE(oFix.poCombo->lineEdit()->findChildren<QLabel*>().size(), 0);
    QCOMPARE(oFix.poCombo->lineEdit()->textMargins(), QMargins());
}

void TestWgComboBoxEditAffixes::editableCycles()
{
    // Each cycle replaces the line edit; once the old one is gone a new one may take its
    // address, and its labels must be made again all the same.
    Fixture oFix;
    oFix.oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFix.oWindow));
    for (int i = 0; i < 100; ++i) {
        oFix.poCombo->setCurrentIndex(2);
        QLineEdit* poEdit = oFix.poCombo->lineEdit();
        QVERIFY(oFix.poCombo->prefixLabel());
        QCOMPARE(oFix.poCombo->prefixLabel()->parent(), poEdit);
        QCOMPARE(oFix.poCombo->postfixLabel()->parent(), poEdit);
        // Exactly two: one prefix and one postfix. More would mean that a cycle adds labels to an
        // edit which already has them.
        QCOMPARE(poEdit->findChildren<QLabel*>().size(), 2);
        QCOMPARE(poEdit->text(), QString("12.5"));
        // Leaves the last item for A and B in turn, so the next round is again a real change to
        // index 2.
        oFix.poCombo->setCurrentIndex(i % 2);
        // Frees the old edit within the cycle. If the old edits stayed alive, no new one could
        // ever get the address of an earlier one.
        flushDeferredDeletes();
        QVERIFY(!oFix.poCombo->prefixLabel());
    }
}

void TestWgComboBoxEditAffixes::validatorReplaced()
{
    Fixture oFix;
    // Replaces the fixture's rule while there is no edit yet; the edit made by the next line must
    // get this one.
    oFix.poCombo->setEditRule(QRegExp("[a-z]*"));
    oFix.poCombo->setCurrentIndex(2);
    auto* poValidator = qobject_cast<const QRegExpValidator*>(oFix.poCombo->lineEdit()->validator());
    QVERIFY(poValidator);
    QCOMPARE(poValidator->regExp().pattern(), QString("[a-z]*"));
    // The edit holds the old validator until the next showing; replacing it leaves no dangling one.
    oFix.poCombo->setEditRule(QRegExp("[0-9]*"));
    QVERIFY(!oFix.poCombo->lineEdit()->validator());
    // The true makes the combo box show the text at once, and that showing puts the new validator
    // on the edit, which had none a moment ago.
    oFix.poCombo->setCustomText("5", true);
    poValidator = qobject_cast<const QRegExpValidator*>(oFix.poCombo->lineEdit()->validator());
    QCOMPARE(poValidator->regExp().pattern(), QString("[0-9]*"));
}

// QSizePolicy holds a stretch from 0 to 255. A value outside is expected to stop at the nearer
// end: 300 becomes 255, not the 44 that cutting it to eight bits would give, and -4 becomes 0.
void TestWgComboBoxEditAffixes::sizePolicyAndParent_data()
{
    QTest::addColumn<int>("stretch");
    QTest::addColumn<int>("held");
    QTest::newRow("within") << 3 << 3;
    QTest::newRow("above 255") << 300 << 255;
    QTest::newRow("negative") << -4 << 0;
}

void TestWgComboBoxEditAffixes::sizePolicyAndParent()
{
    QFETCH(int, stretch);
    QFETCH(int, held);

    QWidget oParent;
    // Made without a parent on purpose. The call below must supply one, and oParent then deletes
    // both widgets at the end of the test.
    auto* poCombo = new WgComboBoxEditAffixes();
    poCombo->setSizePolicyAndParent(&oParent, QSizePolicy::Expanding, QSizePolicy::Fixed, stretch, 1);
    auto* poEdit = new WgLineEditAffixes();
    // The value under test goes to the vertical stretch here and to the horizontal one above, so
    // each row covers both directions.
    poEdit->setSizePolicyAndParent(&oParent, QSizePolicy::Minimum, QSizePolicy::Preferred, 2, stretch);
    QCOMPARE(poCombo->parent(), &oParent);
    QCOMPARE(poCombo->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(poCombo->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(poCombo->sizePolicy().horizontalStretch(), held);
    QCOMPARE(poCombo->sizePolicy().verticalStretch(), 1);
    QCOMPARE(poEdit->parent(), &oParent);
    QCOMPARE(poEdit->sizePolicy().verticalStretch(), held);
}

void TestWgComboBoxEditAffixes::lineEditLabels()
{
    WgLineEditAffixes oEdit;
    oEdit.resize(200, 30);
    QCOMPARE(oEdit.styleSheet(), QString("QLabel {color:#333333;font-weight:700;}"));
    // A single byte A3 is no valid UTF-8, so getting U+00A3 back shows that the text is read as
    // Latin-1.
    oEdit.updatePrefixDisp("\xA3");  // Latin-1 pound sign
    oEdit.updatePostfixDisp("kg");
    const QLabel* poPrefix = oEdit.prefixLabel();
    const QLabel* poPostfix = oEdit.postfixLabel();
    QCOMPARE(poPrefix->text(), QString(QChar(0xA3)));
    // The line edit sets its prefix 8 pixels in, where the combo box starts at 0.
    QCOMPARE(poPrefix->pos(), QPoint(8, centredTop(30, poPrefix)));
    QCOMPARE(oEdit.textMargins(), QMargins(poPrefix->width(), 0, 0, 0));
    // A postfix label 20 wide would start at 200 - 20 - 6 = 174.
    QCOMPARE(poPostfix->pos(), QPoint(200 - poPostfix->width() - 6, centredTop(30, poPostfix)));
    // A later resize does not move them.
    oEdit.resize(300, 40);
    // Still worked out from the old height. For the new height of 40 the label would sit 5 pixels
    // lower, as 39 / 2 is 19 and 29 / 2 is 14.
    QCOMPARE(poPrefix->pos(), QPoint(8, centredTop(30, poPrefix)));
}

void TestWgComboBoxEditAffixes::lineEditNullText()
{
    WgLineEditAffixes oEdit;
    oEdit.resize(120, 24);
    // Null counts as an empty text here. The labels are still made, unlike in the combo box, which
    // has none for empty affixes.
    oEdit.updatePrefixDisp(nullptr);
    oEdit.updatePostfixDisp(nullptr);
    QVERIFY(oEdit.prefixLabel()->text().isEmpty());
    QVERIFY(oEdit.postfixLabel()->text().isEmpty());
}

void TestWgComboBoxEditAffixes::reviewEditableCombo()
{
    QWidget oWindow;
    // The selector names one object, so the background does not pass on to the widgets inside the
    // window.
    oWindow.setStyleSheet("QWidget#review {background-color:#f2f2f2;}");
    oWindow.setObjectName("review");
    auto* poLayout = new QVBoxLayout(&oWindow);
    auto* poCombo = new WgComboBoxEditAffixes(&oWindow);
    poCombo->addItem("9600", "9600");
    poCombo->addItem("38400", "38400");
    poCombo->addItem("Other", QString());
    poCombo->setPlaceholder("baud");
    poCombo->setPrefixValue("Rate");
    poCombo->setPostfixValue("bd");
    poCombo->setFixedSize(220, 28);
    poLayout->addWidget(poCombo);
    auto* poEdit = new WgLineEditAffixes(&oWindow);
    poEdit->setFixedSize(220, 28);
    poEdit->setText("12.5");
    poLayout->addWidget(poEdit);
    oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oWindow));
    // No item has this value, so the combo box goes to its last item and the picture shows the
    // edit with both labels.
    poCombo->setText("115200");
    // The labels are placed when their text is set and a later resize does not move them, so this
    // waits until the layout has given the edit its final size.
    poEdit->updatePrefixDisp("SOG");
    poEdit->updatePostfixDisp("kn");
    VERIFY_SCREENSHOT(&oWindow, "widgets", "WgComboBoxEditAffixes");
}

QTEST_MAIN(TestWgComboBoxEditAffixes)
#include "tst_WgComboBoxEditAffixes.moc"
