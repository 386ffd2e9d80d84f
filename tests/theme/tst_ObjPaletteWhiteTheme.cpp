// The white theme on a form: the shared delegate on every combo box (never deleting one), the
// form's own rule for named and unnamed forms, what the theme does to the widgets inside, the
// main widget's navy buttons, and a review picture of a sample form.

#include "theme/recipes/ObjPalette.h"
#include "widgets/CStyledItemDelegate.h"

#include "Screenshot.h"
#include "StyleSheetWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTextEdit>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A form with combo boxes at three depths.
struct SNestedForm {
    // Held by value and parent of everything below it, so its destructor deletes the combo boxes;
    // the three pointers do not own them.
    QWidget oForm;
    QComboBox* poTop = nullptr;
    QComboBox* poNested = nullptr;
    QComboBox* poDeep = nullptr;

    SNestedForm()
    {
        oForm.setObjectName("centralWidget");
        poTop = new QComboBox(&oForm);
        auto* poPanel = new QWidget(&oForm);
        poNested = new QComboBox(poPanel);
        auto* poInner = new QWidget(poPanel);
        // The chain is form, panel, inner widget, combo box. A pass that looked only at the form's
        // direct children would find poTop and miss the other two.
        poDeep = new QComboBox(poInner);
        for (QComboBox* poComboBox : comboBoxes())
            poComboBox->addItems({"4800", "38400"});
    }

    // Usable only once the constructor has set all three pointers, which is why the items are
    // added last there.
    QList<QComboBox*> comboBoxes() const { return {poTop, poNested, poDeep}; }
};

// Paints one item with the delegate: a delegate that was deleted would fail here under ASan.
QImage paintWith(QAbstractItemDelegate& oDelegate)
{
    QStringListModel oModel({"item"});
    // Lends the option its palette, font and state through initFrom(). The delegate is never
    // installed on this view, so painting leaves no link to it behind.
    QListView oView;
    oView.setModel(&oModel);
    QImage oImage(80, 20, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, two calls with the same delegate
    // could give different images and the comparison in secondPassWithAnotherDelegate() would be
    // meaningless.
    oImage.fill(Qt::white);
    QPainter oPainter(&oImage);
    QStyleOptionViewItem oOption;
    oOption.initFrom(&oView);
    oOption.rect = oImage.rect();
    // Set by hand because the view is never shown and so has neither focus nor a selection.
    oOption.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    oDelegate.paint(&oPainter, oOption, oModel.index(0));
    return oImage;
}

// Renders the widget and reads one pixel. The point indexes the grabbed image, which is in device
// pixels, so it matches widget coordinates at a pixel ratio of 1. For the form, (5, 5) lies past
// the 2 pixel border and before the first widget of the grid.
QColor pixelAt(QWidget* poWidget, const QPoint& oPoint)
{
    return poWidget->grab().toImage().pixelColor(oPoint);
}

} // namespace

class TestObjPaletteWhiteTheme : public QObject
{
    Q_OBJECT

private slots:
    void nestedComboBoxesGetDelegate();
    void comboBoxWithDelegateKeepsIt();
    void secondPassWithAnotherDelegate();
    void formWithoutComboBoxes();
    void unnamedFormGetsOwnName();
    void sampleFormParsesAndLooks();
    void mainWidgetButtonsAreNavy();
    void screenshotSampleForm();

private:
    // Every kind the white theme styles, in a grid; returns the form.
    static QWidget* buildSampleForm(QWidget* poForm);
};

void TestObjPaletteWhiteTheme::nestedComboBoxesGetDelegate()
{
    SNestedForm oForm;
    // Taken before the theme replaces the delegate. A QPointer turns null when its object is
    // deleted, so the later check can tell a replaced delegate from a deleted one.
    const QPointer<QAbstractItemDelegate> poOwnDelegate = oForm.poDeep->itemDelegate();
    CStyledItemDelegate oDelegate;
    ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegate);
    for (QComboBox* poComboBox : oForm.comboBoxes()) {
        QCOMPARE(poComboBox->itemDelegate(), &oDelegate);
        // The popup list draws through the view, so the view is asked as well as the combo box.
        QCOMPARE(poComboBox->view()->itemDelegate(), &oDelegate);
    }
    // The combo box's own delegate is not deleted: it stays with the view it belongs to.
    QVERIFY(poOwnDelegate);
    QCOMPARE(poOwnDelegate->parent(), oForm.poDeep->view());
    // The delegate lives on the stack. If the theme gave it a parent, that parent would delete it
    // a second time.
    QVERIFY(oDelegate.parent() == nullptr);
}

void TestObjPaletteWhiteTheme::comboBoxWithDelegateKeepsIt()
{
    SNestedForm oForm;
    CStyledItemDelegate oDelegate;
    // Goes through the view because QAbstractItemView::setItemDelegate() neither deletes the old
    // delegate nor takes over the new one. One combo box thus already has the shared delegate when
    // the first pass reaches it.
    oForm.poNested->view()->setItemDelegate(&oDelegate);
    ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegate);
    QCOMPARE(oForm.poNested->itemDelegate(), &oDelegate);
    // Now all three boxes hold the delegate that is being set. A pass that deleted the current
    // delegate before setting the new one would destroy the very object it installs.
    ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegate);
    for (QComboBox* poComboBox : oForm.comboBoxes())
        QCOMPARE(poComboBox->itemDelegate(), &oDelegate);
}

void TestObjPaletteWhiteTheme::secondPassWithAnotherDelegate()
{
    // Two views theming the same form, each with its own delegate held by value.
    CStyledItemDelegate oDelegateA;
    // The reference picture, painted before any theming. Delegate A is also declared before the
    // form, so it outlives the combo boxes that end up using it.
    const QImage oBefore = paintWith(oDelegateA);
    SNestedForm oForm;
    {
        CStyledItemDelegate oDelegateB;
        ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegateA);
        ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegateB);
        for (QComboBox* poComboBox : oForm.comboBoxes())
            QCOMPARE(poComboBox->itemDelegate(), &oDelegateB);
        // The popup draws with B.
        oForm.oForm.show();
        // The popup is placed relative to its combo box, so the form has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&oForm.oForm));
        oForm.poTop->showPopup();
        QVERIFY(oForm.poTop->view()->isVisible());
        // The image is thrown away; grabbing forces the list to paint its items through the
        // delegate at once, instead of waiting for a paint event.
        oForm.poTop->view()->grab();
        oForm.poTop->hidePopup();
        // Put A back before B goes out of scope.
        ObjPalette::setWhiteThemeWgsStyle(&oForm.oForm, oDelegateA);
    }
    // A was never deleted and still paints as before.
    QCOMPARE(paintWith(oDelegateA), oBefore);
    for (QComboBox* poComboBox : oForm.comboBoxes())
        QCOMPARE(poComboBox->itemDelegate(), &oDelegateA);
}

void TestObjPaletteWhiteTheme::formWithoutComboBoxes()
{
    QWidget oForm;
    oForm.setObjectName("wgAbout");
    new QLabel("About", &oForm);
    CStyledItemDelegate oDelegate;
    ObjPalette::setWhiteThemeWgsStyle(&oForm, oDelegate);
    // Pins the exact text: the form's own rule comes first, selected by its name so that the frame
    // stays off the widgets inside, then the common sheet. A change to the colour or the border
    // must be repeated here and in unnamedFormGetsOwnName().
    QCOMPARE(oForm.styleSheet(),
             "#wgAbout {background-color:#ffffff;border:2px solid #808080;}" + ObjPalette::compWhiteThemeWgsStyle());
}

void TestObjPaletteWhiteTheme::unnamedFormGetsOwnName()
{
    QWidget oForm;
    auto* poLabel = new QLabel("text", &oForm);
    CStyledItemDelegate oDelegate;
    StyleSheetWarnings oWarnings;
    ObjPalette::setWhiteThemeWgsStyle(&oForm, oDelegate);
    const QString strName = oForm.objectName();
    // The generated name must be set on the form itself and not just written into the sheet,
    // otherwise the "#name" rule would match nothing.
    QVERIFY(strName.startsWith("wgStyled_"));
    QCOMPARE(oForm.styleSheet(), "#" + strName + " {background-color:#ffffff;border:2px solid #808080;}"
                                     + ObjPalette::compWhiteThemeWgsStyle());
    // Nothing is shown in this test, so polishing is what applies the sheet, and both the warnings
    // and the label's palette depend on it.
    oForm.ensurePolished();
    poLabel->ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));
    // The sheet was kept: the label inside takes the theme's black text.
    QCOMPARE(poLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// Fills the given form and returns the same pointer; the children belong to the form.
// sampleFormParsesAndLooks() finds some of them by object name and uses the result without a null
// check, so those names must be kept.
QWidget* TestObjPaletteWhiteTheme::buildSampleForm(QWidget* poForm)
{
    auto* poLayout = new QGridLayout(poForm);
    poLayout->setSpacing(8);
    // Returns the widget so that a call can go on to name it. A widget takes one column unless
    // iSpan says otherwise.
    auto add = [&](QWidget* poWidget, int iRow, int iColumn, int iSpan = 1) {
        poLayout->addWidget(poWidget, iRow, iColumn, 1, iSpan);
        return poWidget;
    };
    add(new QLabel("Ship name", poForm), 0, 0)->setObjectName("lblSample");
    auto* poName = new QLineEdit("NORDIC STAR", poForm);
    poName->setObjectName("edtSample");
    add(poName, 0, 1);
    auto* poMmsi = new QLineEdit("257123450", poForm);
    // Puts a read-only edit beside the editable one, so the picture shows both.
    poMmsi->setReadOnly(true);
    add(poMmsi, 0, 2);
    add(new QLabel("Ship length", poForm), 1, 0);
    auto* poSpin = new QSpinBox(poForm);
    poSpin->setObjectName("spbxSample");
    poSpin->setRange(0, 511);
    poSpin->setValue(42);
    poSpin->setMinimumHeight(30);
    add(poSpin, 1, 1);
    auto* poCombo = new QComboBox(poForm);
    poCombo->setObjectName("cbbxSample");
    poCombo->addItems({"38400", "4800"});
    poCombo->setMinimumHeight(30);
    add(poCombo, 1, 2);
    auto* poChecked = new QCheckBox("DSC monitoring", poForm);
    poChecked->setChecked(true);
    add(poChecked, 2, 1);
    add(new QCheckBox("ALR sentence", poForm), 2, 2);
    auto* poRadio = new QRadioButton("Access point", poForm);
    poRadio->setObjectName("rdbSample");
    // Radio buttons with the same parent exclude each other, so "Client" stays unchecked and both
    // states are visible.
    poRadio->setChecked(true);
    add(poRadio, 3, 1);
    add(new QRadioButton("Client", poForm), 3, 2);
    // Date and time are fixed values; the current time would make each screenshot different.
    add(new QDateEdit(QDate(2026, 12, 19), poForm), 4, 1);
    add(new QTimeEdit(QTime(12, 34, 56), poForm), 4, 2);
    auto* poText = new QTextEdit("$GPRMC,123456.00,A,5954.321,N,01045.678,E,0.1,12.3,191226,,,A*6C", poForm);
    poText->setMaximumHeight(60);
    add(poText, 5, 0, 3);
    auto* poButton = new QPushButton("Program Device", poForm);
    poButton->setObjectName("btnSample");
    poButton->setMinimumHeight(30);
    add(poButton, 6, 2);
    auto* poVertical = new QFrame(poForm);
    poVertical->setObjectName("lineVertical");
    poVertical->setFrameShape(QFrame::VLine);
    poVertical->setFixedWidth(3);
    // Starts at row 1, column 3 and spans five rows, so it runs beside rows 1 to 5, to the right
    // of the other widgets.
    poLayout->addWidget(poVertical, 1, 3, 5, 1);
    auto* poHorizontal = new QFrame(poForm);
    poHorizontal->setObjectName("lineHorizontal");
    poHorizontal->setFrameShape(QFrame::HLine);
    add(poHorizontal, 8, 0, 3);
    return poForm;
}

void TestObjPaletteWhiteTheme::sampleFormParsesAndLooks()
{
    QWidget oForm;
    oForm.setObjectName("centralWidget");
    // The form is filled before it is themed, so the combo box exists when the pass hands out the
    // delegate.
    buildSampleForm(&oForm);
    CStyledItemDelegate oDelegate;
    StyleSheetWarnings oWarnings;
    ObjPalette::setWhiteThemeWgsStyle(&oForm, oDelegate);
    oForm.resize(560, 400);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    for (QWidget* poChild : oForm.findChildren<QWidget*>())
        poChild->ensurePolished();
    QVERIFY2(oWarnings.isEmpty(), qPrintable(oWarnings.text()));

    // Black labels, radio buttons with white text (the black tone), black edit text.
    QCOMPARE(oForm.findChild<QLabel*>("lblSample")->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Qt carries a style sheet's text colour into the palette when it polishes a widget, so the
    // colour can be read there without searching for text pixels.
    QCOMPARE(oForm.findChild<QRadioButton*>("rdbSample")->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(oForm.findChild<QLineEdit*>("edtSample")->palette().color(QPalette::Text), QColor(Qt::black));
    // The form is white inside its frame; a vertical line is midnight blue, a horizontal one
    // keeps its default look.
    QCOMPARE(pixelAt(&oForm, QPoint(5, 5)), QColor(Qt::white));
    QFrame* poVertical = oForm.findChild<QFrame*>("lineVertical");
    // Samples the left edge at half height, away from the line's ends.
    QCOMPARE(pixelAt(poVertical, QPoint(0, poVertical->height() / 2)), QColor(0x19, 0x19, 0x70));
    // Has no parent, so no sheet of the form reaches it and it shows how the style draws a plain
    // horizontal line.
    QFrame oDefaultLine;
    oDefaultLine.setFrameShape(QFrame::HLine);
    QFrame* poHorizontal = oForm.findChild<QFrame*>("lineHorizontal");
    // Images of different sizes never compare equal, so the reference takes the size the layout
    // gave the real line.
    oDefaultLine.resize(poHorizontal->size());
    // Both images are brought to one format without alpha, so only visible colours are compared.
    QCOMPARE(poHorizontal->grab().toImage().convertToFormat(QImage::Format_RGB32),
             oDefaultLine.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

void TestObjPaletteWhiteTheme::mainWidgetButtonsAreNavy()
{
    QWidget oForm;
    oForm.setObjectName("centralWidget");
    auto* poMain = new QWidget(&oForm);
    poMain->setObjectName("wgMain");
    auto* poInside = new QPushButton("Connect", poMain);
    // The control: it sits beside the main widget, not in it, and must keep the form's black
    // button text.
    auto* poOutside = new QPushButton("Test", &oForm);
    CStyledItemDelegate oDelegate;
    ObjPalette::setWhiteThemeWgsStyle(&oForm, oDelegate);
    // Sets a sheet on the inner widget. Where both apply, Qt prefers the sheet of the nearer
    // ancestor, so the button inside follows this one.
    ObjPalette::setMainWidgetWhiteStyle(poMain);
    poInside->ensurePolished();
    poOutside->ensurePolished();
    // The main widget's own rules win over the form's white buttons.
    QCOMPARE(poInside->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(poOutside->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

void TestObjPaletteWhiteTheme::screenshotSampleForm()
{
    QWidget oForm;
    oForm.setObjectName("centralWidget");
    buildSampleForm(&oForm);
    CStyledItemDelegate oDelegate;
    ObjPalette::setWhiteThemeWgsStyle(&oForm, oDelegate);
    // The same form and size as in sampleFormParsesAndLooks(), so the picture shows the state
    // whose colours are checked there.
    oForm.resize(560, 400);
    oForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oForm));
    VERIFY_SCREENSHOT(&oForm, "theme", "WhiteThemeSampleForm");
}

QTEST_MAIN(TestObjPaletteWhiteTheme)
#include "tst_ObjPaletteWhiteTheme.moc"
